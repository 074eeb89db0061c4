#pragma once
// The boot scene's one component: shows the loading overlay, waits (only when the device is
// online) for the player's consents, loads the main scene with its activation held back and
// lets it replace the boot scene once both are done.
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"

namespace Core::Boot {

class ILoadingTasks;
class IMainSceneLoader;

class Bootstrap : public Engine::Component, public Engine::IInjectable {
public:
    // A consent platform that never answers must not keep the game on the loading screen.
    static constexpr double ConsentWaitLimitSeconds = 10.0;
    static constexpr double TaskCompletionDelaySeconds = 3.0;

    void Inject(Engine::DiContainer& container) override;
    void Construct(ILoadingTasks& loadingScreen, IMainSceneLoader& sceneLoader)
    {
        _loadingScreen = &loadingScreen;
        _sceneLoader = &sceneLoader;
    }

    void Start() override;
    void OnDestroy() override;

    bool gdprCompleted = false;

private:
    Engine::Routine Co_Boot();
    void RemoveConsentHandlers();

    ILoadingTasks* _loadingScreen = nullptr;
    IMainSceneLoader* _sceneLoader = nullptr;
    Engine::Subscription _consentsChanged;
    Engine::Subscription _initializedWithError;
};

} // namespace Core::Boot
