#pragma once
// Loads garage scenes on top of the main scene through the engine's scene manager, each with
// its own container under the app-wide one. A load completes in a later frame.
#include "core/scenes/ISceneLoader.h"
#include "core/scenes/ScenesLookUp.h"
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class DiContainer;
class SceneLoadOperation;
} // namespace Engine

namespace Core::Scenes {

class DefaultSceneLoader : public Engine::Component, public ISceneLoader, public Engine::IInjectable {
public:
    DefaultSceneLoader();
    ~DefaultSceneLoader() override;

    void Inject(Engine::DiContainer& container) override;
    void SetScenesLookUp(ScenesLookUp lookUp) { _scenesLookUp = std::move(lookUp); }
    // The container scenes loaded from now on are children of (the game scene's, so their
    // objects reach its services); null: the loader's own.
    void SetParentContainer(Engine::DiContainer* container) { _parentContainer = container; }

    bool IsLoading() const override { return _loadingScenesCount > 0; }
    bool IsLoaded(const std::string& id) const override;
    void Load(const std::string& id, bool active, LoadedCallback onLoaded) override;
    void Unload(const std::string& id) override;
    void UnloadAll() override;
    const std::vector<std::string>& GetLoadedScenes() const override { return _loadedScenes; }

    void OnDestroy() override;

private:
    struct SceneLoad;
    void OnLoadEnded(SceneLoad& load, const Engine::SceneLoadOperation& operation);
    void UnloadScenesOf(const SceneInfo& info);

    ScenesLookUp _scenesLookUp;
    std::vector<std::string> _loadedScenes;
    int _loadingScenesCount = 0;
    Engine::DiContainer* _container = nullptr;
    Engine::DiContainer* _parentContainer = nullptr;
    // Loads in flight, then the scenes they built (each keeps its container).
    std::vector<std::shared_ptr<SceneLoad>> _loads;
};

} // namespace Core::Scenes
