#pragma once
// The garage scenes by id: each names the scene registered by address in the asset catalogue.
#include <string>
#include <vector>

namespace Core::Scenes {

struct SceneInfo {
    std::string Id;
    std::string SceneAsset; // address of the scene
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
