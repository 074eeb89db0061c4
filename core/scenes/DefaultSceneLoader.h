#pragma once
// Loads garage scenes on top of the main scene, each with its own container under the
// app-wide one. A load completes in a later frame.
#include "core/scenes/ISceneLoader.h"
#include "core/scenes/ScenesLookUp.h"
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/routines/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class DiContainer;
class Scene;
class SceneContext;
} // namespace Engine

namespace Core::Scenes {

class DefaultSceneLoader : public Engine::Component, public ISceneLoader, public Engine::IInjectable {
public:
    DefaultSceneLoader();
    ~DefaultSceneLoader() override;

    void Inject(Engine::DiContainer& container) override;
    void SetScenesLookUp(ScenesLookUp lookUp) { _scenesLookUp = std::move(lookUp); }

    bool IsLoading() const override { return _loadingScenesCount > 0; }
    bool IsLoaded(const std::string& id) const override;
    void Load(const std::string& id, bool active, LoadedCallback onLoaded) override;
    void Unload(const std::string& id) override;
    void UnloadAll() override;
    const std::vector<std::string>& GetLoadedScenes() const override { return _loadedScenes; }

    void OnDestroy() override;

private:
    struct LoadedScene;
    Engine::Routine Co_Load(std::string id, bool active, LoadedCallback onLoaded);
    bool BuildScene(const SceneInfo& info, bool active);
    void UnloadScenesOf(const std::string& id);

    ScenesLookUp _scenesLookUp;
    std::vector<std::string> _loadedScenes;
    int _loadingScenesCount = 0;
    Engine::DiContainer* _container = nullptr;
    std::vector<std::unique_ptr<LoadedScene>> _scenes;
};

} // namespace Core::Scenes
