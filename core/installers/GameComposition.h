#pragma once
// The game's containers: the app-wide one (kept for the whole run), the boot scene's and the
// main scene's, both its children. Boot() starts the app-wide container and the boot scene;
// the boot scene's Bootstrap then loads the main scene through this class, which replaces
// the boot scene with it once the Bootstrap allows the activation.
#include "core/boot/IMainSceneLoader.h"
#include "engine/di/ProjectContext.h"
#include "engine/di/SceneContext.h"
#include "engine/routines/Routine.h"
#include "platform/consent/LocalConsentPlatform.h"
#include "platform/gameservices/LocalGameServices.h"
#include "services/gameservices/DevGameServicesWindow.h"

#include <memory>
#include <optional>
#include <vector>

namespace Core::Scenes {
class DefaultSceneLoader;
} // namespace Core::Scenes
namespace Engine {
class Scene;
class World;
} // namespace Engine

namespace Core::Installers {

class GameComposition : public Boot::IMainSceneLoader {
public:
    explicit GameComposition(Engine::World& world);
    ~GameComposition() override;
    GameComposition(const GameComposition&) = delete;
    GameComposition& operator=(const GameComposition&) = delete;

    // What the local consent platform plays (before Boot).
    void SetConsentScript(Platform::Consent::LocalConsentScript script) { _consentScript = std::move(script); }
    // What the local game services play (before Boot).
    void SetGameServicesScript(Platform::GameServices::LocalGameServicesScript script) { _gameServicesScript = script; }
    // Opens that screen of the local game services once signed in (before Boot).
    void SetGameServicesScreen(Services::GameServices::EGameServicesScreen screen) { _gameServicesScreen = screen; }
    // Places the developer panel in the main scene (before Boot).
    void SetDevTools(bool devTools) { _devTools = devTools; }

    // The app-wide container: installed and started before any scene component runs.
    void StartProjectContext();
    // Builds the boot scene and runs its container; its Bootstrap starts in the next frame.
    void LoadBootScene();
    // Builds the main scene, runs its container and wakes it.
    void LoadMainScene();
    void Boot()
    {
        StartProjectContext();
        LoadBootScene();
    }

    // The main scene, loaded as far as it goes; it replaces the boot scene a frame after its
    // activation is allowed.
    std::shared_ptr<Boot::SceneLoadOperation> LoadMainSceneAsync() override;

    Engine::DiContainer& projectContainer() { return _project.container(); }
    Engine::DiContainer* bootContainer() { return _boot ? &_boot->container() : nullptr; }
    Engine::DiContainer* mainContainer() { return _main ? &_main->container() : nullptr; }
    Engine::Scene* bootScene() const { return _bootScene; }
    Engine::Scene* mainScene() const { return _mainScene; }

    // Scene ids, as the scene manager knows them.
    static constexpr const char* BootSceneId = "Boot";
    static constexpr const char* MainSceneId = "Main";

private:
    // The boot and main scenes, with their containers, and the content made in code.
    void RegisterScenes();
    // Unloads the garage scenes before the game scene's container they hang from goes.
    void DetachGarageScenes();

    Engine::World& _world;
    Platform::Consent::LocalConsentScript _consentScript;
    Platform::GameServices::LocalGameServicesScript _gameServicesScript;
    std::optional<Services::GameServices::EGameServicesScreen> _gameServicesScreen;
    bool _devTools = false;
    Engine::ProjectContext _project;
    Engine::Scene* _bootScene = nullptr;
    std::unique_ptr<Engine::SceneContext> _boot;
    Engine::Scene* _mainScene = nullptr;
    std::unique_ptr<Engine::SceneContext> _main;
    Engine::Ref<Scenes::DefaultSceneLoader> _garageSceneLoader;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Core::Installers
