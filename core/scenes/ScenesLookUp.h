#pragma once
// The garage scenes by id: each scene is a builder that fills the scene being loaded.
#include <functional>
#include <string>
#include <vector>

namespace Core::Scenes {

struct SceneInfo {
    std::string Id;
    // Builds the scene's objects (they go into the scene being loaded); throws when it cannot.
    std::function<void()> SceneAsset;
};

struct ScenesLookUp {
    std::vector<SceneInfo> Scenes;

    // The first entry with that id, or null.
    const SceneInfo* GetSceneInfoById(const std::string& id) const
    {
        for (const auto& info : Scenes)
            if (info.Id == id)
                return &info;
        return nullptr;
    }
};

} // namespace Core::Scenes
