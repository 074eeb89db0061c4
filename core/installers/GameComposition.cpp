/*
 * Holds the app-wide, boot and main containers and swaps the two scenes that use them.
 * StartProjectContext has to run first, because the scene callbacks resolve from the app-wide
 * container. Loading a scene by its id then runs the callback registered here, which drops the
 * other scene's container, builds the new objects, and runs a new container over them. Garage
 * scenes hang from the main container.
 */
#include "core/installers/GameComposition.h"

#include "car/coverage/TextureRatioCalculatorsInstaller.h"
#include "car/tuning/CarPartsInstaller.h"
#include "career/characters/CharactersInstaller.h"
#include "content/ContentCatalogue.h"
#include "content/cars/CoverageCalculatorTemplates.h"
#include "content/scenes/BootScene.h"
#include "content/scenes/MainScene.h"
#include "core/devtools/DevToolsPanel.h"
#include "core/installers/AssetsInstaller.h"
#include "core/installers/BootInstaller.h"
#include "core/installers/DataAssetsInstaller.h"
#include "core/installers/GameServicesInstaller.h"
#include "core/installers/GameSystemsInstaller.h"
#include "core/installers/GlobalInstaller.h"
#include "core/installers/MainInstaller.h"
#include "core/installers/PlatformInstaller.h"
#include "core/installers/SignalsInstaller.h"
#include "core/installers/TutorialInstaller.h"
#include "core/installers/UIInstaller.h"
#include "core/save/PersistentInstaller.h"
#include "core/scenes/DefaultSceneLoader.h"
#include "engine/assets/Assets.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "services/consent/AgePopup.h"
#include "services/consent/ConsentLayerDialog.h"
#include "services/platform/NativeNotificationsInstaller.h"
#include "services/platform/SdkWindowsInputGate.h"

#include <stdexcept>

namespace Core::Installers {

GameComposition::GameComposition(Engine::World& world) : _world(world), _project(world) {}

GameComposition::~GameComposition()
{
    *_alive = false;
    // Scene objects hold references into the containers: they go while the containers still stand.
    DetachGarageScenes();
    Engine::SceneManager& scenes = Engine::SceneManager::Of(_world);
    scenes.UnloadScene(MainSceneId);
    scenes.UnloadScene(BootSceneId);
    // The app-wide container is a member, destroyed only after this body, so resetting both
    // children here keeps them from outliving their parent.
    _main.reset();
    _boot.reset();
}

void GameComposition::DetachGarageScenes()
{
    // The loader is stored when the main scene is built and cleared below, so a repeated call does
    // nothing.
    if (!_garageSceneLoader) return;
    _garageSceneLoader->UnloadAll();
    // The loader comes from the app-wide container and can outlive the main scene, so it must not
    // keep a pointer to a container about to be destroyed.
    _garageSceneLoader->SetParentContainer(nullptr);
    _garageSceneLoader.Reset();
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
    // This object is itself the main scene loader that gets bound.
    installers.Emplace<BootInstaller>(*this);
    _project.Run();
}

void GameComposition::LoadBootScene()
{
    RegisterScenes();
    Engine::SceneManager::Of(_world).LoadScene(BootSceneId, Engine::LoadSceneMode::Single);
}

std::shared_ptr<Boot::SceneLoadOperation> GameComposition::LoadMainSceneAsync()
{
    RegisterScenes();
    return Engine::SceneManager::Of(_world).LoadSceneAsync(MainSceneId, Engine::LoadSceneMode::Single);
}

void GameComposition::LoadMainScene()
{
    // Each way of loading registers first, so none depends on another having run.
    RegisterScenes();
    Engine::SceneManager::Of(_world).LoadScene(MainSceneId, Engine::LoadSceneMode::Single);
}

void GameComposition::RegisterScenes()
{
    Engine::AssetCatalogue& catalogue = Engine::Assets::Of(_world).catalogue();
    Content::RegisterContent(catalogue);
    // The world's catalogue can keep these callbacks after this object is gone. The weak pointer
    // expires with _alive, so a late load throws before it touches any member.
    std::weak_ptr<bool> alive = _alive;
    // A single load has destroyed the other scene's objects by now; its container goes after them.
    catalogue.AddScene(BootSceneId, [this, alive](Engine::Scene& scene) {
        if (alive.expired()) throw std::runtime_error("the game that registered the scene is gone");
        // On the first boot these three lines change nothing. When the main scene was up, its
        // garage scenes must go before the container that parents them.
        DetachGarageScenes();
        _main.reset();
        _mainScene = nullptr;
        // Taps reach buttons only through the event system: the consent answers are the first.
        Engine::EventSystem::Of(_world);
        Content::BootSceneObjects objects = Content::BuildBootScene();
        // Either lookup may find nothing, and the boot then goes on without it. Both come before
        // Run, so whatever the container starts finds the presenter and the windows already set.
        if (auto* platform = _project.container().TryResolve<Platform::Consent::LocalConsentPlatform>())
            platform->SetPresenter(objects.consentDialog);
        if (auto* gate = _project.container().TryResolve<Services::SdkWindowsInputGate>()) {
            gate->AddWindow(objects.consentDialog->gameObject());
            gate->AddWindow(objects.agePopup->gameObject());
        }

        _bootScene = &scene;
        _boot = std::make_unique<Engine::SceneContext>(scene, &_project.container());
        _boot->Run();
    });
    catalogue.AddScene(MainSceneId, [this, alive](Engine::Scene& scene) {
        if (alive.expired()) throw std::runtime_error("the game that registered the scene is gone");
        _boot.reset();
        _bootScene = nullptr;
        Content::MainSceneObjects objects = Content::BuildMainScene();

        _mainScene = &scene;
        _main = std::make_unique<Engine::SceneContext>(scene, &_project.container());
        // Garage scenes are the game scene's children: their objects reach its services.
        if (auto* loader = dynamic_cast<Scenes::DefaultSceneLoader*>(_project.container().Resolve<Scenes::ISceneLoader>())) {
            // The loader outlives any one main scene, so it is pointed at the new container on
            // each build; a loader of another type is left as it is.
            loader->SetParentContainer(&_main->container());
            _garageSceneLoader = loader;
        }
        auto& installers = _main->installers();
        // BuildMainScene must already have set these objects, because the first three are passed
        // by reference.
        installers.Emplace<MainInstaller>(*objects.appStatesManager, *objects.mainCamera, *objects.camerasManager,
                                          objects.toolsSFXCollection);
        installers.Emplace<UIInstaller>(*objects.uiManager);
        installers.Emplace<TutorialInstaller>();
        installers.Emplace<AssetsInstaller>();
        installers.Emplace<DataAssetsInstaller>();
        installers.Emplace<Cars::Tuning::CarPartsInstaller>(Cars::Tuning::CarPartsInstaller::Load());
        installers.Emplace<Cars::Coverage::TextureRatioCalculatorsInstaller>(
            Content::MasksRatioOnScreenCalculatorTemplate(), Content::CarPaintableMaskRatioCalculatorTemplate());
        installers.Emplace<Career::CharactersInstaller>();
        installers.Emplace<GameSystemsInstaller>();
        // The script and screen are read when the main scene is built; with no screen chosen, an
        // empty optional is passed.
        installers.Emplace<GameServicesInstaller>(_gameServicesScript, _gameServicesScreen);
        _main->Run();
        // The panel is given the main container, so it is placed only after Run has set that up.
        if (_devTools) DevTools::DevToolsPanel::Place(_main->container(), nullptr);
    });
}

} // namespace Core::Installers
