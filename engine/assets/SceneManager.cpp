/*
 * Turns a scene id into a running scene. Both ways of loading end in Build, which looks up the
 * builder, runs it with the new scene active and records the scene's number under its id.
 * LoadSceneAsync only starts a routine; the routine and UnloadScene share the pending entry, so an
 * unload cancels by setting a flag that the routine reads after its waits. Records keep numbers,
 * not pointers, so a scene unloaded elsewhere is simply not found by World::FindScene.
 */
#include "engine/assets/SceneManager.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

#include <algorithm>
#include <exception>

namespace Engine {

SceneManager& SceneManager::Of(World& world)
{
    if (auto* system = world.GetSystem<SceneManager>())
        return *system;
    return world.EmplaceSystem<SceneManager>(world);
}

Scene* SceneManager::LoadScene(const std::string& id, LoadSceneMode mode, const SceneStarter& starter)
{
    return Build(id, mode, starter);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& id, LoadSceneMode mode, SceneStarter starter)
{
    auto operation = std::make_shared<SceneLoadOperation>();
    auto load = std::make_shared<PendingLoad>(PendingLoad{id, mode, std::move(starter), operation, false});
    _pending.push_back(load);
    _world.routines().Start(Co_Load(load));
    return operation;
}

Routine SceneManager::Co_Load(std::shared_ptr<PendingLoad> load)
{
    // Even an allowed load waits a frame here, which gives the caller time to hold the operation
    // or add handlers before anything is built.
    co_await NextFrame();
    SceneLoadOperation& operation = *load->operation;
    if (!operation.allowSceneActivation() && !load->cancelled) {
        operation.SetProgress(SceneLoadOperation::HeldProgress);
        // Cancelling ends the wait too; otherwise a held load that was unloaded would never finish
        // and its handlers would never run.
        WaitUntil allowed([load] { return load->operation->allowSceneActivation() || load->cancelled; });
        co_await allowed;
        // Activation lands a frame later, so whoever allowed it has finished its step.
        co_await NextFrame();
    }
    // Taken out before Build, so an UnloadScene call made by the builder does not flag a load that
    // no longer reads its flag.
    std::erase(_pending, load);
    if (load->cancelled) {
        Log::Info("SceneManager: the load of '" + load->id + "' was cancelled by its unload");
        operation.MarkFailed();
        co_return;
    }
    Scene* scene = Build(load->id, load->mode, load->starter);
    if (scene)
        operation.MarkDone(scene->id());
    else
        operation.MarkFailed();
}

Scene* SceneManager::Build(const std::string& id, LoadSceneMode mode, const SceneStarter& starter)
{
    const SceneBuilder* registered = Assets::Of(_world).catalogue().FindScene(id);
    if (!registered) {
        Log::Error("SceneManager: no scene is registered under '" + id + "'");
        return nullptr;
    }
    // A copy: a builder may register scenes itself, which would move the entry.
    const SceneBuilder build = *registered;
    // Comes after the lookup, so an unknown id leaves the current scenes standing. A builder that
    // throws later does not bring them back.
    if (mode == LoadSceneMode::Single)
        UnloadAllScenes();
    Scene* previous = _world.activeScene();
    // Kept as a number because the builder may unload the previous scene; 0 means there was none.
    const int previousId = previous ? previous->id() : 0;
    Scene& scene = _world.CreateScene(id);
    const int sceneId = scene.id();
    // New objects go into the active scene, so the new one is active while it is built.
    _world.SetActiveScene(&scene);
    try {
        build(scene);
        // A builder may start its scene itself, and then neither the starter nor the plain start
        // runs.
        if (!scene.isStarted()) {
            if (starter)
                starter(scene);
            else
                scene.Start();
        }
    } catch (const std::exception& error) {
        Log::Error("SceneManager: the scene '" + id + "' failed to build: " + error.what());
        // Looked up again, since the builder may have unloaded its own scene before it threw.
        if (Scene* built = _world.FindScene(sceneId))
            _world.UnloadScene(*built);
        _world.SetActiveScene(previousId != 0 ? _world.FindScene(previousId) : nullptr);
        return nullptr;
    }
    if (mode == LoadSceneMode::Additive)
        _world.SetActiveScene(previousId != 0 ? _world.FindScene(previousId) : nullptr);
    _loaded.push_back({id, sceneId});
    return &scene;
}

void SceneManager::UnloadAllScenes()
{
    std::vector<int> sceneIds;
    for (Scene* scene : _world.scenes())
        if (!scene->isPersistent())
            sceneIds.push_back(scene->id());
    UnloadScenes(sceneIds);
    _loaded.clear();
}

void SceneManager::UnloadScenes(const std::vector<int>& sceneIds)
{
    // By id: what an unloaded scene's objects do when destroyed may unload another one.
    for (int sceneId : sceneIds)
        if (Scene* scene = _world.FindScene(sceneId))
            _world.UnloadScene(*scene);
}

bool SceneManager::UnloadScene(const std::string& id)
{
    bool any = false;
    // The entry is only flagged and leaves the list when its routine resumes; until then a second
    // unload skips it and does not count it again.
    for (auto& load : _pending)
        if (load->id == id && !load->cancelled) {
            load->cancelled = true;
            any = true;
        }
    // Stale records go first, so the result reports only scenes that still existed when the call
    // was made.
    ForgetUnloadedScenes();
    std::vector<int> sceneIds;
    for (const LoadedScene& loaded : _loaded)
        if (loaded.id == id)
            sceneIds.push_back(loaded.sceneId);
    UnloadScenes(sceneIds);
    ForgetUnloadedScenes();
    return any || !sceneIds.empty();
}

void SceneManager::ForgetUnloadedScenes()
{
    std::erase_if(_loaded, [this](const LoadedScene& loaded) { return _world.FindScene(loaded.sceneId) == nullptr; });
}

bool SceneManager::IsLoaded(const std::string& id) const
{
    return GetSceneById(id) != nullptr;
}

Scene* SceneManager::GetSceneById(const std::string& id) const
{
    // Newest first. When the newest was unloaded elsewhere, the search falls back to an older
    // scene still loaded under the same id.
    for (auto it = _loaded.rbegin(); it != _loaded.rend(); ++it)
        if (it->id == id)
            if (Scene* scene = _world.FindScene(it->sceneId))
                return scene;
    return nullptr;
}

} // namespace Engine
