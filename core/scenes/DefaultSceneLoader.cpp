#include "core/scenes/DefaultSceneLoader.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/di/DiContainer.h"
#include "engine/di/SceneContext.h"

#include <algorithm>
#include <exception>

namespace Core::Scenes {

struct DefaultSceneLoader::LoadedScene {
    std::string Id;
    Engine::Scene* Scene = nullptr;
    std::unique_ptr<Engine::SceneContext> Context;
};

DefaultSceneLoader::DefaultSceneLoader() = default;
DefaultSceneLoader::~DefaultSceneLoader() = default;

void DefaultSceneLoader::Inject(Engine::DiContainer& container)
{
    _container = &container;
}

bool DefaultSceneLoader::IsLoaded(const std::string& id) const
{
    return std::find(_loadedScenes.begin(), _loadedScenes.end(), id) != _loadedScenes.end();
}

void DefaultSceneLoader::Load(const std::string& id, bool active, LoadedCallback onLoaded)
{
    if (!_scenesLookUp.GetSceneInfoById(id)) {
        Engine::Log::Error("couldn't find scene info, id: " + id);
        return;
    }
    ++_loadingScenesCount;
    _loadedScenes.push_back(id);
    StartRoutine(Co_Load(id, active, std::move(onLoaded)));
}

Engine::Routine DefaultSceneLoader::Co_Load(std::string id, bool active, LoadedCallback onLoaded)
{
    co_await Engine::NextFrame();
    bool succeeded = false;
    // Unloaded while in flight: the scene is not wanted any more.
    if (IsLoaded(id))
        succeeded = BuildScene(*_scenesLookUp.GetSceneInfoById(id), active);
    if (!succeeded) {
        Engine::Log::Error("couldn't load scene, id: " + id);
        std::erase(_loadedScenes, id);
    }
    --_loadingScenesCount;
    if (onLoaded)
        onLoaded(succeeded);
}

bool DefaultSceneLoader::BuildScene(const SceneInfo& info, bool active)
{
    if (!info.SceneAsset)
        return false;
    Engine::World& world = *this->world();
    Engine::Scene* previous = world.activeScene();
    auto loaded = std::make_unique<LoadedScene>();
    loaded->Id = info.Id;
    loaded->Scene = &world.CreateScene(info.Id);
    // New objects go into the active scene, so the new one is active while it is built.
    world.SetActiveScene(loaded->Scene);
    try {
        info.SceneAsset();
    } catch (const std::exception& error) {
        Engine::Log::Error("Scene " + info.Id + " failed to build: " + error.what());
        world.SetActiveScene(previous);
        world.UnloadScene(*loaded->Scene);
        return false;
    }
    if (!active)
        world.SetActiveScene(previous);
    loaded->Context = std::make_unique<Engine::SceneContext>(*loaded->Scene, _container);
    loaded->Context->Run();
    _scenes.push_back(std::move(loaded));
    return true;
}

void DefaultSceneLoader::UnloadScenesOf(const std::string& id)
{
    Engine::World& world = *this->world();
    for (auto& loaded : _scenes) {
        if (loaded->Id != id)
            continue;
        // The scene's objects go before the container that injected them.
        world.UnloadScene(*loaded->Scene);
        loaded->Context.reset();
        loaded->Scene = nullptr;
    }
    std::erase_if(_scenes, [](const auto& loaded) { return loaded->Scene == nullptr; });
}

void DefaultSceneLoader::Unload(const std::string& id)
{
    if (!_scenesLookUp.GetSceneInfoById(id)) {
        Engine::Log::Error("couldn't find scene info, id: " + id);
        return;
    }
    std::erase(_loadedScenes, id);
    UnloadScenesOf(id);
}

void DefaultSceneLoader::UnloadAll()
{
    for (const auto& id : _loadedScenes) {
        if (!_scenesLookUp.GetSceneInfoById(id)) {
            Engine::Log::Error("couldn't find scene info, id: " + id);
            return;
        }
        UnloadScenesOf(id);
    }
    _loadedScenes.clear();
}

void DefaultSceneLoader::OnDestroy()
{
    Engine::World* world = this->world();
    for (auto& loaded : _scenes) {
        if (world && loaded->Scene)
            world->UnloadScene(*loaded->Scene);
        loaded->Context.reset();
    }
    _scenes.clear();
}

} // namespace Core::Scenes
