#include "core/installers/GameComposition.h"

#include "career/characters/CharactersInstaller.h"
#include "content/scenes/BootScene.h"
#include "content/scenes/MainScene.h"
#include "core/installers/AssetsInstaller.h"
#include "core/installers/BootInstaller.h"
#include "core/installers/DataAssetsInstaller.h"
#include "core/installers/GameSystemsInstaller.h"
#include "core/installers/GlobalInstaller.h"
#include "core/installers/MainInstaller.h"
#include "core/installers/PlatformInstaller.h"
#include "core/installers/SignalsInstaller.h"
#include "core/installers/TutorialInstaller.h"
#include "core/installers/UIInstaller.h"
#include "core/save/PersistentInstaller.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "services/consent/ConsentLayerDialog.h"
#include "services/platform/NativeNotificationsInstaller.h"

namespace Core::Installers {

GameComposition::GameComposition(Engine::World& world) : _world(world), _project(world) {}

GameComposition::~GameComposition()
{
    *_alive = false;
}

void GameComposition::StartProjectContext()
{
    auto& installers = _project.installers();
    installers.Emplace<GlobalInstaller>();
    // Save files are registered (and read) while the app-wide container installs.
    installers.Emplace<Persistent::PersistentInstaller>();
    installers.Emplace<PlatformInstaller>(_consentScript);
    installers.Emplace<Services::NativeNotificationsInstaller>();
    installers.Emplace<SignalsInstaller>();
    installers.Emplace<BootInstaller>(*this);
    _project.Run();
}

void GameComposition::LoadBootScene()
{
    _bootScene = &_world.CreateScene("Boot");
    _world.SetActiveScene(_bootScene);
    Content::BootSceneObjects objects = Content::BuildBootScene();
    if (auto* platform = _project.container().TryResolve<Platform::Consent::LocalConsentPlatform>())
        platform->SetPresenter(objects.consentDialog);

    _boot = std::make_unique<Engine::SceneContext>(*_bootScene, &_project.container());
    _boot->Run();
}

std::shared_ptr<Boot::SceneLoadOperation> GameComposition::LoadMainSceneAsync()
{
    auto operation = std::make_shared<Boot::SceneLoadOperation>();
    _world.routines().Start(Co_LoadMainScene(operation));
    return operation;
}

Engine::Routine GameComposition::Co_LoadMainScene(std::shared_ptr<Boot::SceneLoadOperation> operation)
{
    std::weak_ptr<bool> alive = _alive;
    // The scene is built from code: loaded as far as it goes one frame on.
    co_await Engine::NextFrame();
    operation->SetProgress(operation->allowSceneActivation() ? 1.0f : Boot::SceneLoadOperation::HeldProgress);
    Engine::WaitUntil activationAllowed([operation] { return operation->allowSceneActivation(); });
    co_await activationAllowed;
    // Activation lands a frame later, as an engine's would, so the boot's routine has ended.
    co_await Engine::NextFrame();
    if (alive.expired()) co_return;
    UnloadBootScene();
    LoadMainScene();
    operation->MarkDone();
}

void GameComposition::UnloadBootScene()
{
    if (!_bootScene) return;
    _world.UnloadScene(*_bootScene);
    _bootScene = nullptr;
    _boot.reset();
}

void GameComposition::LoadMainScene()
{
    _mainScene = &_world.CreateScene("Main");
    _world.SetActiveScene(_mainScene);
    Content::MainSceneObjects objects = Content::BuildMainScene();

    _main = std::make_unique<Engine::SceneContext>(*_mainScene, &_project.container());
    auto& installers = _main->installers();
    installers.Emplace<MainInstaller>(*objects.appStatesManager, *objects.mainCamera);
    installers.Emplace<UIInstaller>(*objects.uiManager);
    installers.Emplace<TutorialInstaller>();
    installers.Emplace<AssetsInstaller>();
    installers.Emplace<DataAssetsInstaller>();
    installers.Emplace<Career::CharactersInstaller>();
    installers.Emplace<GameSystemsInstaller>();
    _main->Run();
}

} // namespace Core::Installers
