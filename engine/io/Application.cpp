/*
 * Keeps application-wide facts in one function-local state object that the accessors read and
 * write. The persistent folder is resolved on demand: the first request takes the override or the
 * environment's default, tries to create the folder and caches the path until the path or the name
 * is set again. Without an override, the name must therefore be set before that first request, or
 * a folder under the default name is created as well.
 */
#include "engine/io/Application.h"

#include "engine/core/Log.h"
#include "engine/io/File.h"

#include <cstdlib>

namespace Engine {
namespace {

struct ApplicationState {
    std::string overridePath;
    std::string resolvedPath;
    bool resolved = false;
    std::string name = "app";
    std::string version = "1.0.0";
    bool quitRequested = false;
};

ApplicationState& State()
{
    static ApplicationState state;
    return state;
}

// Keeps a lone slash: "/data//" becomes "/data", while "/" stays "/".
std::string WithoutTrailingSlash(std::string path)
{
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

} // namespace

std::string Application::DefaultPersistentDataPath()
{
    // Only an absolute XDG_DATA_HOME counts; a relative one is to be ignored.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome != nullptr && dataHome[0] == '/')
        return WithoutTrailingSlash(dataHome) + "/" + name();
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0')
        return WithoutTrailingSlash(home) + "/.local/share/" + name();
    // With neither variable usable the folder is relative to the working directory, "app-data" for
    // the default name.
    return name() + "-data";
}

const std::string& Application::persistentDataPath()
{
    ApplicationState& state = State();
    if (!state.resolved) {
        state.resolvedPath = state.overridePath.empty() ? DefaultPersistentDataPath() : state.overridePath;
        // Set before the creation attempt, so a failure is logged once and the path is still
        // returned.
        state.resolved = true;
        if (auto status = File::CreateDirectory(state.resolvedPath); !status)
            Log::Error("[Application] Couldn't create the persistent data folder: " + status.Error);
    }
    return state.resolvedPath;
}

void Application::SetPersistentDataPath(const std::string& path)
{
    ApplicationState& state = State();
    state.overridePath = WithoutTrailingSlash(path);
    // The next persistentDataPath call resolves again and rewrites the string that earlier callers
    // hold by reference.
    state.resolved = false;
}

const std::string& Application::name()
{
    return State().name;
}

void Application::SetName(const std::string& name)
{
    ApplicationState& state = State();
    state.name = name;
    state.resolved = false; // the default folder follows the name
}

const std::string& Application::version()
{
    return State().version;
}

void Application::SetVersion(const std::string& version)
{
    State().version = version;
}

void Application::Quit()
{
    State().quitRequested = true;
}

bool Application::isQuitRequested()
{
    return State().quitRequested;
}

void Application::ClearQuitRequest()
{
    State().quitRequested = false;
}

} // namespace Engine
