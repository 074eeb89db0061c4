#pragma once
// Application-wide facts: where persistent files live, the version text, and the quit request.
#include <string>

namespace Engine {

class Application {
public:
    // Folder of save files and preferences, without a trailing "/" (callers join with "/").
    // Default $XDG_DATA_HOME/<name>, else ~/.local/share/<name>; created on first use.
    static const std::string& persistentDataPath();
    // From the --data-dir flag, and tests (a temporary folder). Empty restores the default.
    static void SetPersistentDataPath(const std::string& path);

    // The application's name, which names its persistent folder; the app sets it first thing.
    static const std::string& name();
    static void SetName(const std::string& name);

    static const std::string& version();
    static void SetVersion(const std::string& version);

    // Asks the main loop to end after the current frame.
    static void Quit();
    static bool isQuitRequested();
    static void ClearQuitRequest();

    // The default folder as the environment gives it (not created).
    static std::string DefaultPersistentDataPath();
};

} // namespace Engine
