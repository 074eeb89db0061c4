/*
 * Reports the saved number of completed jobs against a target, at start and after each completed
 * job. The total is read afresh from the game state each time, so the signal serves just as a
 * prompt.
 */
#include "services/gameservices/ScriptableAchievementCompleteDetailingJobs.h"

#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "core/signals/GameSignals.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"

namespace Services::GameServices {

void ScriptableAchievementCompleteDetailingJobs::Inject(Engine::DiContainer& container)
{
    AScriptableNativeAchievement::Inject(container);
    _persistent = container.Resolve<Persistent::IPersistentManager>();
}

void ScriptableAchievementCompleteDetailingJobs::Initialize()
{
    // Checking before any signal lets jobs already in the save count at once.
    Check();
    _subscription = signalBus().Subscribe<Core::Signals::GameJobCompletedSignal>([this] { Check(); });
}

void ScriptableAchievementCompleteDetailingJobs::Check()
{
    const auto& state = *_persistent->GetInstance<Persistent::GameState>();
    ReportProgress(RatioProgress(static_cast<float>(state.TotalJobsCompleted()), static_cast<float>(_target)));
}

} // namespace Services::GameServices
