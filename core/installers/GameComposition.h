#pragma once
// The game's two containers: the app-wide one (kept for the whole run) and the main scene's,
// its child. Boot() installs and starts them in order; the main scene then wakes, and its
// AppStatesManager enters the initial state.
#include "engine/di/ProjectContext.h"
#include "engine/di/SceneContext.h"

#include <memory>
#include <vector>

namespace Engine {
class Scene;
class World;
} // namespace Engine

namespace Core::Installers {

class GameComposition {
public:
    explicit GameComposition(Engine::World& world);
    ~GameComposition();
    GameComposition(const GameComposition&) = delete;
    GameComposition& operator=(const GameComposition&) = delete;

    // The app-wide container: installed and started before any scene component runs.
    void StartProjectContext();
    // Builds the main scene, runs its container and wakes it.
    void LoadMainScene();
    void Boot()
    {
        StartProjectContext();
        LoadMainScene();
    }

    Engine::DiContainer& projectContainer() { return _project.container(); }
    Engine::DiContainer* mainContainer() { return _main ? &_main->container() : nullptr; }
    Engine::Scene* mainScene() const { return _mainScene; }

private:
    Engine::World& _world;
    Engine::ProjectContext _project;
    Engine::Scene* _mainScene = nullptr;
    std::unique_ptr<Engine::SceneContext> _main;
};

} // namespace Core::Installers
