#pragma once
// Additive scenes by a short id: which are loaded, whether a load is in flight, unloading.
#include <functional>
#include <string>
#include <vector>

namespace Core::Scenes {

class ISceneLoader {
public:
    // Called once the load has ended: true when the scene is in place, false when it failed or
    // was unloaded before it arrived.
    using LoadedCallback = std::function<void(bool succeeded)>;

    virtual ~ISceneLoader() = default;
    virtual bool IsLoading() const = 0;
    // True from the moment Load was called.
    virtual bool IsLoaded(const std::string& id) const = 0;
    virtual void Load(const std::string& id, bool active, LoadedCallback onLoaded) = 0;
    virtual void Unload(const std::string& id) = 0;
    virtual void UnloadAll() = 0;
    virtual const std::vector<std::string>& GetLoadedScenes() const = 0;
};

} // namespace Core::Scenes
