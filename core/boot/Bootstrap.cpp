/*
 * Runs the boot as one coroutine begun in Start, after Inject has supplied the overlay and the
 * loader. The scene load and the wait for consents run side by side, and gdprCompleted, set by the
 * event handlers, the offline branch or the time limit, joins them. Only then is the scene
 * activated and the overlay's task scheduled to end. The handlers capture this, so they are
 * removed after the wait and also in OnDestroy, which covers a boot cut short.
 */
#include "core/boot/Bootstrap.h"

#include "core/boot/ILoadingTasks.h"
#include "core/boot/IMainSceneLoader.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "engine/io/Device.h"
#include "services/consent/VQJ_Usercentrics_Manager.h"

namespace Core::Boot {

using Services::Consent::VQJ_Usercentrics_Manager;

void Bootstrap::Inject(Engine::DiContainer& container)
{
    Construct(*container.Resolve<ILoadingTasks>(), *container.Resolve<IMainSceneLoader>());
}

void Bootstrap::Start()
{
    StartRoutine(Co_Boot());
}

void Bootstrap::OnDestroy()
{
    RemoveConsentHandlers();
}

Engine::Routine Bootstrap::Co_Boot()
{
    // Left before TaskStarted, so no loading task stays open.
    if (!_loadingScreen || !_sceneLoader) {
        Engine::Log::Error("[Bootstrap] not injected (no loading screen or scene loader); the boot does not run");
        co_return;
    }
    _loadingScreen->TaskStarted();
    const Engine::DateTime started = Engine::Clock::Now();
    Engine::Log::Info("Loading main scene...");

    if (Engine::Device::internetReachability() != Engine::InternetReachability::NotReachable) {
        _consentsChanged = VQJ_Usercentrics_Manager::ConsentsChanged().Add([this] { gdprCompleted = true; });
        // A platform that fails to start raises only this; the game goes on without consents.
        _initializedWithError = VQJ_Usercentrics_Manager::InitializedWithError().Add([this] {
            Engine::Log::Warning("[Bootstrap] the consent platform failed to start; loading without consents");
            gdprCompleted = true;
        });
        // A start that already failed raised its event before anyone listened.
        if (auto* consent = VQJ_Usercentrics_Manager::Instance();
            consent && consent->initializeResult() == VQJ_Usercentrics_Manager::InitializeResult::Error) {
            Engine::Log::Warning("[Bootstrap] the consent platform had failed to start; loading without consents");
            gdprCompleted = true;
        }
    } else {
        gdprCompleted = true;
    }

    std::shared_ptr<SceneLoadOperation> operation = _sceneLoader->LoadMainSceneAsync();
    // Set before the coroutine first suspends, so the scene cannot take over while consents are
    // pending.
    operation->SetAllowSceneActivation(false);

    const double waitStarted = Engine::Time::unscaledTime();
    // Named, not a temporary: the wait outlives the suspension in the frame.
    Engine::WaitUntil loadedAndConsented([this, operation, waitStarted] {
        // The limit is checked inside the wait's condition, on unscaled time so that the time
        // scale does not stretch it. With a wait begun at 2.0 s the flag is forced at 12.0 s, but
        // the load must still reach its held progress.
        if (!gdprCompleted && Engine::Time::unscaledTime() - waitStarted >= ConsentWaitLimitSeconds) {
            Engine::Log::Warning(Engine::Format("[Bootstrap] no consent report after {0} s; loading without it", ConsentWaitLimitSeconds));
            gdprCompleted = true;
        }
        return operation->progress() >= SceneLoadOperation::HeldProgress && gdprCompleted;
    });
    co_await loadedAndConsented;
    RemoveConsentHandlers();

    const Engine::TimeSpan elapsed = Engine::Clock::Now() - started;
    Engine::Log::Info(Engine::Format("Main scene loaded, duration: {0}s ({1}ms)", elapsed.TotalSeconds(), elapsed.TotalMilliseconds()));
    operation->SetAllowSceneActivation(true);
    // The task stays open for three more seconds of game time, which keeps the overlay up across
    // the scene change.
    _loadingScreen->ScheduleTaskCompletion(TaskCompletionDelaySeconds);
}

void Bootstrap::RemoveConsentHandlers()
{
    VQJ_Usercentrics_Manager::ConsentsChanged().Remove(_consentsChanged);
    VQJ_Usercentrics_Manager::InitializedWithError().Remove(_initializedWithError);
}

} // namespace Core::Boot
