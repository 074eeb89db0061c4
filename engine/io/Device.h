#pragma once
// Facts about the device the game runs on. Each has a desktop default and can be set from a
// command-line flag or by a test.
#include "engine/events/Event.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

enum class InternetReachability {
    NotReachable,
    ReachableViaCarrier,
    ReachableViaLocalArea,
};

class Device {
public:
    // Physical memory in MB (default: what the system reports).
    static int systemMemoryMB();
    static void SetSystemMemoryMB(int megabytes);

    // Screen size in pixels (default 1080 x 1920; the window backend sets the real one).
    static int screenWidth();
    static int screenHeight();
    static void SetScreenSize(int width, int height);

    // Display refresh rate in Hz (default 60).
    static int displayRefreshRate();
    static void SetDisplayRefreshRate(int hertz);

    // The system language as an English name ("English", "German", "ChineseSimplified"...),
    // from LC_ALL, LC_MESSAGES or LANG; "Unknown" when the locale names no known language.
    static std::string systemLanguage();
    static void SetSystemLanguage(const std::string& language);
    static std::string LanguageFromLocale(std::string_view locale);

    // The platform's API level (0 on desktop).
    static int platformApiLevel();
    static void SetPlatformApiLevel(int level);

    static bool isEditor(); // false: the game never runs inside an editor here
    static void SetIsEditor(bool isEditor);

    static InternetReachability internetReachability(); // default ReachableViaLocalArea
    static void SetInternetReachability(InternetReachability reachability);
    // Flag text "none", "carrier" or "lan"; nothing for anything else.
    static std::optional<InternetReachability> ParseInternetReachability(std::string_view text);

    // The link the app was opened with ("" when none).
    static const std::string& deepLink();
    static void SetDeepLink(const std::string& link);
    // A link that reached the running app: remembered as the link and raised with it.
    static void ActivateDeepLink(const std::string& link);
    static EventSink<const std::string&> deepLinkActivated();

    // Raised when the audio output changes (a headset plugged in); the argument says whether
    // the output device itself changed. The audio backend reports it through
    // RaiseAudioConfigurationChanged.
    static EventSink<bool> audioConfigurationChanged();
    static void RaiseAudioConfigurationChanged(bool deviceWasChanged);

    // Forgets every value that was set and every audio-configuration subscriber.
    static void ResetToDefaults();

private:
    static Event<const std::string&>& DeepLinkActivatedEvent();
    static Event<bool>& AudioConfigurationChangedEvent();
};

} // namespace Engine
