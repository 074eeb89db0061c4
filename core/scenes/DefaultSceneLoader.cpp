/*
 * Loads scenes additively by id, gives each its own container context, and unloads them again.
 * Load lists the id and a shared SceneLoad record at once; the asynchronous callbacks fill in the
 * record, and OnLoadEnded marks it built or drops it. Unloading a scene still in flight flags its
 * record, which stays listed until the operation ends.
 */
#include "core/scenes/DefaultSceneLoader.h"

#include "engine/assets/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/di/DiContainer.h"
#include "engine/di/SceneContext.h"

#include <algorithm>

namespace Core::Scenes {

// The state of one Load call, shared between the loader's list and the callbacks of the operation,
// so it outlives its removal from the list while a callback still holds it.
struct DefaultSceneLoader::SceneLoad {
    std::string Id;
    std::string Address;
    bool Active = false;
    LoadedCallback OnLoaded;
    bool Cancelled = false; // unloaded while in flight: its end must not touch the list
    bool Built = false;
    std::unique_ptr<Engine::SceneContext> Context;
};

DefaultSceneLoader::DefaultSceneLoader() = default;
DefaultSceneLoader::~DefaultSceneLoader() = default;

void DefaultSceneLoader::Inject(Engine::DiContainer& container)
{
    _container = &container;
}

// Also true while the scene is still loading, because Load lists the id before the operation
// starts.
bool DefaultSceneLoader::IsLoaded(const std::string& id) const
{
    return std::find(_loadedScenes.begin(), _loadedScenes.end(), id) != _loadedScenes.end();
}

void DefaultSceneLoader::Load(const std::string& id, bool active, LoadedCallback onLoaded)
{
    // An unknown id ends here: nothing is counted or listed, and onLoaded is not called.
    const SceneInfo* info = _scenesLookUp.GetSceneInfoById(id);
    if (!info) {
        Engine::Log::Error("couldn't find scene info, id: " + id);
        return;
    }
    ++_loadingScenesCount;
    _loadedScenes.push_back(id);
    auto load = std::make_shared<SceneLoad>();
    load->Id = id;
    load->Address = info->SceneAsset;
    load->Active = active;
    load->OnLoaded = std::move(onLoaded);
    _loads.push_back(load);

    // The garage's own container injects it before it wakes.
    Engine::DiContainer* container = _parentContainer ? _parentContainer : _container;
    auto operation = Engine::SceneManager::Of(*world()).LoadSceneAsync(
        info->SceneAsset, Engine::LoadSceneMode::Additive, [load, container](Engine::Scene& scene) {
            load->Context = std::make_unique<Engine::SceneContext>(scene, container);
            load->Context->Run();
        });
    Engine::Ref<DefaultSceneLoader> self(this);
    operation->Completed([self, load](const Engine::SceneLoadOperation& ended) {
        // With the loader gone the ending is ignored, and onLoaded is not called.
        if (self)
            self->OnLoadEnded(*load, ended);
    });
}

void DefaultSceneLoader::OnLoadEnded(SceneLoad& load, const Engine::SceneLoadOperation& operation)
{
    // A scene that loads well after being cancelled still counts as not loaded, and the callback
    // gets false.
    const bool succeeded = operation.succeeded() && !load.Cancelled;
    if (succeeded) {
        load.Built = true;
        if (load.Active)
            if (Engine::Scene* scene = world()->FindScene(operation.sceneId()))
                world()->SetActiveScene(scene);
    } else {
        // Unload has already taken a cancelled id off the list, so searching for it here could
        // remove the entry of a newer load of the same scene.
        if (!load.Cancelled) {
            Engine::Log::Error("couldn't load scene, id: " + load.Id);
            // Only this load's entry: another load of the same id may be under way.
            auto entry = std::find(_loadedScenes.rbegin(), _loadedScenes.rend(), load.Id);
            // A reverse iterator's base() points one past its element, so it is advanced first to
            // erase the entry that was found.
            if (entry != _loadedScenes.rend())
                _loadedScenes.erase(std::next(entry).base());
        }
        // The reference load stays valid after this, as the Completed callback still holds the
        // record.
        std::erase_if(_loads, [&](const auto& other) { return other.get() == &load; });
    }
    // Lowered on success and failure alike, and before the callback, which then no longer finds
    // this load counted.
    --_loadingScenesCount;
    // Taken first: the callback may load or unload scenes.
    LoadedCallback onLoaded = std::move(load.OnLoaded);
    if (onLoaded)
        onLoaded(succeeded);
}

void DefaultSceneLoader::UnloadScenesOf(const SceneInfo& info)
{
    // Built loads are not flagged but erased below; flagged ones wait for OnLoadEnded to remove
    // them.
    for (auto& load : _loads)
        if (load->Id == info.Id && !load->Built)
            load->Cancelled = true;
    if (auto* scenes = world()->GetSystem<Engine::SceneManager>())
        scenes->UnloadScene(info.SceneAsset);
    // The scenes' objects have gone; their containers go after them.
    std::erase_if(_loads, [&](const auto& load) { return load->Id == info.Id && load->Built; });
}

void DefaultSceneLoader::Unload(const std::string& id)
{
    const SceneInfo* info = _scenesLookUp.GetSceneInfoById(id);
    if (!info) {
        Engine::Log::Error("couldn't find scene info, id: " + id);
        return;
    }
    // Removes every entry of the id, so one Unload ends several loads of the same scene.
    std::erase(_loadedScenes, id);
    UnloadScenesOf(*info);
}

void DefaultSceneLoader::UnloadAll()
{
    // A copy, so the loop holds even if _loadedScenes changes while scenes are unloaded.
    const std::vector<std::string> ids = _loadedScenes;
    for (const auto& id : ids) {
        const SceneInfo* info = _scenesLookUp.GetSceneInfoById(id);
        if (!info) {
            Engine::Log::Error("couldn't find scene info, id: " + id);
            return;
        }
        UnloadScenesOf(*info);
    }
    _loadedScenes.clear();
}

void DefaultSceneLoader::OnDestroy()
{
    Engine::World* world = this->world();
    // Without a world or scene manager the records are still flagged and dropped; only the unload
    // calls are left out.
    auto* scenes = world ? world->GetSystem<Engine::SceneManager>() : nullptr;
    // Loads in flight are cancelled with the built scenes.
    for (auto& load : _loads) {
        // The flag reaches a pending callback through the shared record, even once the list is
        // cleared.
        load->Cancelled = !load->Built;
        if (scenes)
            scenes->UnloadScene(load->Address);
    }
    // Cleared after the unload calls, to keep the order of UnloadScenesOf: scenes first, then
    // their containers.
    _loads.clear();
}

} // namespace Core::Scenes
