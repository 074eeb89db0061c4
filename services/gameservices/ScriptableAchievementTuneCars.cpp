/*
 * Reports the save's count of tuned cars against a target, once at start and again after each
 * tuning signal.
 */
#include "services/gameservices/ScriptableAchievementTuneCars.h"

#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "core/signals/GameSignals.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"

namespace Services::GameServices {

void ScriptableAchievementTuneCars::Inject(Engine::DiContainer& container)
{
    AScriptableNativeAchievement::Inject(container);
    _persistent = container.Resolve<Persistent::IPersistentManager>();
}

void ScriptableAchievementTuneCars::Initialize()
{
    Check();
    _subscription = signalBus().Subscribe<Core::Signals::CarTunedSignal>([this] { Check(); });
}

// The count comes from the game state rather than from counting signals here, so a repeated signal
// cannot add a car twice.
void ScriptableAchievementTuneCars::Check()
{
    const auto& state = *_persistent->GetInstance<Persistent::GameState>();
    ReportProgress(RatioProgress(static_cast<float>(state.CarsTunedCount), static_cast<float>(_target)));
}

} // namespace Services::GameServices
