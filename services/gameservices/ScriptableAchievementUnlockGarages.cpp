/*
 * Reports how many garages the player owns against a goal, at start and whenever a garage is
 * unlocked.
 */
#include "services/gameservices/ScriptableAchievementUnlockGarages.h"

#include "career/garages/GaragesCollection.h"
#include "career/garages/OwnedGaragesManager.h"
#include "core/signals/GarageSignals.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"

namespace Services::GameServices {

void ScriptableAchievementUnlockGarages::Inject(Engine::DiContainer& container)
{
    AScriptableNativeAchievement::Inject(container);
    _garages = container.Resolve<Career::OwnedGaragesManager>();
    _collection = container.Resolve<Career::GaragesCollection>();
}

void ScriptableAchievementUnlockGarages::Initialize()
{
    // Subscribing comes before the completion test, so the early return skips the first check
    // alone.
    _subscription = signalBus().Subscribe<::Garage::Signals::GarageUnlockedSignal>([this] { Check(); });
    if (IsCompletedOnPlatform()) return;
    Check();
}

void ScriptableAchievementUnlockGarages::Check()
{
    // With _all set and 8 garages in the catalogue the goal is 8, whatever _target holds. An empty
    // catalogue gives 0, which is logged and not reported.
    const int target = _all ? static_cast<int>(_collection->Garages.size()) : _target;
    if (target == 0) {
        Engine::Log::Error("Unlock garages achievement target value is zero!");
        return;
    }
    ReportProgress(RatioProgress(static_cast<float>(_garages->OwnedGaragesIds().Size()), static_cast<float>(target)));
}

} // namespace Services::GameServices
