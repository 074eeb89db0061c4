/*
 * Holds device facts in one function-local state object, filled with desktop defaults that setters
 * replace. Memory size and language are looked up from the system unless set: memory is detected
 * once and cached, while the language is worked out from the environment on each call. Two static
 * events sit beside the state and carry deep links and audio changes to subscribers.
 * ResetToDefaults restores the state and empties both events, so subscribers must register again
 * after it.
 */
#include "engine/io/Device.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <unistd.h>

namespace Engine {
namespace {

struct DeviceState {
    // Empty until detected or set, which is how systemMemoryMB knows whether to ask the system.
    std::optional<int> systemMemoryMB;
    int screenWidth = 1080;
    int screenHeight = 1920;
    int refreshRate = 60;
    // Empty means the locale variables decide.
    std::optional<std::string> language;
    int apiLevel = 0;
    bool isEditor = false;
    InternetReachability reachability = InternetReachability::ReachableViaLocalArea;
    std::string deepLink;
};

DeviceState& State()
{
    static DeviceState state;
    return state;
}

// Gives 0 when the system won't say. For example, 2097152 pages of 4096 bytes give 8192 MB.
int DetectSystemMemoryMB()
{
    long pages = ::sysconf(_SC_PHYS_PAGES);
    long pageSize = ::sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    // Widened before multiplying, since the byte count can exceed a 32-bit long.
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

struct LanguageCode {
    std::string_view code;
    std::string_view name;
};

// Codes are lower case and matched whole. Several may share a name, as "nb", "nn" and "no" do.
// Chinese is absent because its name depends on the territory, which LanguageFromLocale handles
// itself.
constexpr LanguageCode Languages[] = {
    {"af", "Afrikaans"}, {"ar", "Arabic"},     {"eu", "Basque"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"ca", "Catalan"},   {"cs", "Czech"},      {"da", "Danish"},     {"nl", "Dutch"},      {"en", "English"},
    {"et", "Estonian"},  {"fo", "Faroese"},    {"fi", "Finnish"},    {"fr", "French"},     {"de", "German"},
    {"el", "Greek"},     {"he", "Hebrew"},     {"hu", "Hungarian"},  {"is", "Icelandic"},  {"id", "Indonesian"},
    {"it", "Italian"},   {"ja", "Japanese"},   {"ko", "Korean"},     {"lv", "Latvian"},    {"lt", "Lithuanian"},
    {"nb", "Norwegian"}, {"nn", "Norwegian"},  {"no", "Norwegian"},  {"pl", "Polish"},     {"pt", "Portuguese"},
    {"ro", "Romanian"},  {"ru", "Russian"},    {"sh", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"sr", "SerboCroatian"},
    {"sk", "Slovak"},    {"sl", "Slovenian"},  {"es", "Spanish"},    {"sv", "Swedish"},    {"th", "Thai"},
    {"tr", "Turkish"},   {"uk", "Ukrainian"},  {"vi", "Vietnamese"}, {"hi", "Hindi"},
};

std::string Lower(std::string_view text)
{
    std::string lower(text);
    // The unsigned char parameter matters: tolower is undefined for negative char values.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

} // namespace

int Device::systemMemoryMB()
{
    DeviceState& state = State();
    // A failed detection is cached too, as 0, and isn't tried again.
    if (!state.systemMemoryMB) state.systemMemoryMB = DetectSystemMemoryMB();
    return *state.systemMemoryMB;
}

void Device::SetSystemMemoryMB(int megabytes)
{
    State().systemMemoryMB = megabytes;
}

int Device::screenWidth()
{
    return State().screenWidth;
}

int Device::screenHeight()
{
    return State().screenHeight;
}

void Device::SetScreenSize(int width, int height)
{
    State().screenWidth = width;
    State().screenHeight = height;
}

int Device::displayRefreshRate()
{
    return State().refreshRate;
}

void Device::SetDisplayRefreshRate(int hertz)
{
    State().refreshRate = hertz;
}

// Cuts off encoding and modifier, splits language from territory, then looks the language up.
// "zh_TW.UTF-8" gives "zh" and "tw", hence "ChineseTraditional"; plain "zh" has no territory and
// gives "ChineseSimplified".
std::string Device::LanguageFromLocale(std::string_view locale)
{
    // "pt_BR.UTF-8@euro" -> language "pt", territory "br"
    std::string_view base = locale.substr(0, locale.find_first_of(".@"));
    // Tested after the cut, so "C.UTF-8" counts as English as well.
    if (base.empty() || base == "C" || base == "POSIX") return "English";
    auto separator = base.find_first_of("_-");
    std::string language = Lower(base.substr(0, separator));
    std::string territory = separator == std::string_view::npos ? "" : Lower(base.substr(separator + 1));
    if (language == "zh")
        return territory == "tw" || territory == "hk" || territory == "mo" || territory == "hant" ? "ChineseTraditional"
                                                                                                 : "ChineseSimplified";
    for (const LanguageCode& entry : Languages)
        if (entry.code == language) return std::string(entry.name);
    return "Unknown";
}

std::string Device::systemLanguage()
{
    DeviceState& state = State();
    // Returned exactly as set, without a check against the table.
    if (state.language) return *state.language;
    // The order is the POSIX precedence. The first non-empty variable decides, even if its
    // language turns out to be "Unknown".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value != nullptr && value[0] != '\0') return LanguageFromLocale(value);
    }
    return "English";
}

void Device::SetSystemLanguage(const std::string& language)
{
    State().language = language;
}

int Device::platformApiLevel()
{
    return State().apiLevel;
}

void Device::SetPlatformApiLevel(int level)
{
    State().apiLevel = level;
}

bool Device::isEditor()
{
    return State().isEditor;
}

void Device::SetIsEditor(bool isEditor)
{
    State().isEditor = isEditor;
}

InternetReachability Device::internetReachability()
{
    return State().reachability;
}

void Device::SetInternetReachability(InternetReachability reachability)
{
    State().reachability = reachability;
}

// Matching is exact and case-sensitive, so "LAN" gives nothing.
std::optional<InternetReachability> Device::ParseInternetReachability(std::string_view text)
{
    if (text == "none") return InternetReachability::NotReachable;
    if (text == "carrier") return InternetReachability::ReachableViaCarrier;
    if (text == "lan") return InternetReachability::ReachableViaLocalArea;
    return std::nullopt;
}

const std::string& Device::deepLink()
{
    return State().deepLink;
}

// Stores the link without raising the event, unlike ActivateDeepLink.
void Device::SetDeepLink(const std::string& link)
{
    State().deepLink = link;
}

void Device::ActivateDeepLink(const std::string& link)
{
    // Stored before the event is raised, so a handler that calls deepLink() sees the new link.
    State().deepLink = link;
    DeepLinkActivatedEvent().Invoke(link);
}

// Subscribing, raising and clearing all go through this one object, created on first use.
Event<const std::string&>& Device::DeepLinkActivatedEvent()
{
    static Event<const std::string&> activated;
    return activated;
}

EventSink<const std::string&> Device::deepLinkActivated()
{
    return DeepLinkActivatedEvent();
}

Event<bool>& Device::AudioConfigurationChangedEvent()
{
    static Event<bool> changed;
    return changed;
}

EventSink<bool> Device::audioConfigurationChanged()
{
    return AudioConfigurationChangedEvent();
}

void Device::RaiseAudioConfigurationChanged(bool deviceWasChanged)
{
    AudioConfigurationChangedEvent().Invoke(deviceWasChanged);
}

void Device::ResetToDefaults()
{
    // Also drops the cached memory size, so the next read detects it again.
    State() = DeviceState{};
    AudioConfigurationChangedEvent().Clear();
    DeepLinkActivatedEvent().Clear();
}

} // namespace Engine
