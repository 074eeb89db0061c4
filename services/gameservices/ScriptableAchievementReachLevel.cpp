/*
 * Reports the player's level as a share of the target level, from the level system at start and
 * from the signal afterwards.
 */
#include "services/gameservices/ScriptableAchievementReachLevel.h"

#include "career/levels/LevelSystem.h"
#include "core/signals/GameSignals.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"

namespace Services::GameServices {

void ScriptableAchievementReachLevel::Inject(Engine::DiContainer& container)
{
    AScriptableNativeAchievement::Inject(container);
    _levels = container.Resolve<Career::LevelSystem>();
}

void ScriptableAchievementReachLevel::Initialize()
{
    // The signal's own NewLevel is used, so this report does not depend on whether the level
    // system has already been updated.
    _subscription = signalBus().Subscribe<Core::Signals::LevelUpSignal>(
        [this](const Core::Signals::LevelUpSignal& signal) { Report(signal.NewLevel); });
    if (IsCompletedOnPlatform()) return;
    Report(_levels->Level());
}

void ScriptableAchievementReachLevel::Report(int level)
{
    ReportProgress(RatioProgress(static_cast<float>(level), static_cast<float>(_targetLevel)));
}

} // namespace Services::GameServices
