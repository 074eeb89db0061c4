#pragma once
// Scenes by id, built by the builders registered in the asset catalogue. A single load first
// unloads every scene but the persistent one and makes the new scene active; an additive load
// adds it beside them and leaves the active scene as it was. Asynchronous loads are built in a
// later frame; one whose activation is held stays at 0.9 until it is allowed and is built in
// the frame after that. A build that throws is removed again, the active scene restored, and
// its load reported as failed.
#include "engine/assets/SceneLoadOperation.h"
#include "engine/core/WorldSystem.h"
#include "engine/routines/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Scene;
class World;

enum class LoadSceneMode { Single, Additive };

class SceneManager : public IWorldSystem {
public:
    // Starts a built scene in place of the plain start: a container injects it, then starts it.
    using SceneStarter = std::function<void(Scene& scene)>;

    // The world's scene manager, made on first use.
    static SceneManager& Of(World& world);
    explicit SceneManager(World& world) : _world(world) {}

    // Builds the scene now; null when it is unknown or its build failed (logged).
    Scene* LoadScene(const std::string& id, LoadSceneMode mode = LoadSceneMode::Single, const SceneStarter& starter = {});
    // An unknown id fails in a later frame, as a failed build does.
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& id, LoadSceneMode mode = LoadSceneMode::Single,
                                                       SceneStarter starter = {});
    // Unloads every scene loaded under id, now, and fails its loads still in flight; false when
    // there was nothing to unload or cancel.
    bool UnloadScene(const std::string& id);

    bool IsLoaded(const std::string& id) const;
    // The latest scene loaded under id, or null.
    Scene* GetSceneById(const std::string& id) const;

private:
    struct LoadedScene {
        std::string id;
        int sceneId = 0;
    };
    struct PendingLoad {
        std::string id;
        LoadSceneMode mode = LoadSceneMode::Single;
        SceneStarter starter;
        std::shared_ptr<SceneLoadOperation> operation;
        bool cancelled = false;
    };

    Routine Co_Load(std::shared_ptr<PendingLoad> load);
    Scene* Build(const std::string& id, LoadSceneMode mode, const SceneStarter& starter);
    void UnloadAllScenes();
    void UnloadScenes(const std::vector<int>& sceneIds);
    void ForgetUnloadedScenes();

    World& _world;
    std::vector<LoadedScene> _loaded;
    std::vector<std::shared_ptr<PendingLoad>> _pending;
};

} // namespace Engine
