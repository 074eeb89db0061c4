#include "core/installers/GameComposition.h"

#include "content/scenes/MainScene.h"
#include "core/installers/AssetsInstaller.h"
#include "core/installers/DataAssetsInstaller.h"
#include "core/installers/GameSystemsInstaller.h"
#include "core/installers/GlobalInstaller.h"
#include "core/installers/MainInstaller.h"
#include "core/installers/PlatformInstaller.h"
#include "core/installers/SignalsInstaller.h"
#include "core/installers/TutorialInstaller.h"
#include "core/installers/UIInstaller.h"
#include "core/save/PersistentInstaller.h"
#include "engine/core/World.h"

namespace Core::Installers {

GameComposition::GameComposition(Engine::World& world) : _world(world), _project(world) {}

GameComposition::~GameComposition() = default;

void GameComposition::StartProjectContext()
{
    auto& installers = _project.installers();
    installers.Emplace<GlobalInstaller>();
    // Save files are registered (and read) while the app-wide container installs.
    installers.Emplace<Persistent::PersistentInstaller>();
    installers.Emplace<PlatformInstaller>();
    installers.Emplace<SignalsInstaller>();
    _project.Run();
}

void GameComposition::LoadMainScene()
{
    _mainScene = &_world.CreateScene("Main");
    _world.SetActiveScene(_mainScene);
    Content::MainSceneObjects objects = Content::BuildMainScene();

    _main = std::make_unique<Engine::SceneContext>(*_mainScene, &_project.container());
    auto& installers = _main->installers();
    installers.Emplace<MainInstaller>(*objects.appStatesManager, *objects.mainCamera);
    installers.Emplace<UIInstaller>();
    installers.Emplace<TutorialInstaller>();
    installers.Emplace<AssetsInstaller>();
    installers.Emplace<DataAssetsInstaller>();
    installers.Emplace<GameSystemsInstaller>();
    _main->Run();
}

} // namespace Core::Installers
