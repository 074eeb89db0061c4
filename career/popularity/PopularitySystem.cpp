/*
 * Counts the player's popularity points in the saved game state, behind a one-way unlock.
 * AddPopularity changes the points only once Unlock has run. Both store the change, mark the save
 * dirty and then fire a signal, so handlers read the new state. Construct or Inject must run
 * first, since the state is reached through the persistent manager.
 */
#include "career/popularity/PopularitySystem.h"

#include "career/popularity/PopularityState.h"
#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "core/signals/GameSignals.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"

#include <algorithm>
#include <climits>
#include <memory>

namespace Career {

void PopularitySystem::Inject(Engine::DiContainer& container)
{
    Construct(*container.Resolve<Persistent::IPersistentManager>(), *container.Resolve<Engine::SignalBus>());
}

void PopularitySystem::Construct(Persistent::IPersistentManager& persistent, Engine::SignalBus& signalBus)
{
    _persistent = &persistent;
    _signalBus = &signalBus;
}

PopularityState& PopularitySystem::State() { return _state.Get(*_persistent, &Persistent::GameState::PopularityState); }

int PopularitySystem::PopularityPoints()
{
    return State().PopularityPoints;
}

bool PopularitySystem::IsUnlocked()
{
    return State().Unlocked;
}

void PopularitySystem::AddPopularity(int amount)
{
    PopularityState& state = State();
    if (!state.Unlocked) {
        Engine::Log::Info("Popularity System is locked, ignoring points, amount: " + std::to_string(amount));
        return;
    }
    const int oldValue = state.PopularityPoints;
    // Unbounded in intent, but held at the ends of the int range instead of overflowing.
    const long long sum = static_cast<long long>(oldValue) + amount;
    state.PopularityPoints = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
    _persistent->SetDirty<Persistent::GameState>();
    // Carries the stored value after clamping, so the difference between the two numbers can be
    // smaller than the amount given.
    _signalBus->Fire(Core::Signals::PopularityPointsChanged(oldValue, state.PopularityPoints));
}

void PopularitySystem::Unlock()
{
    PopularityState& state = State();
    // A repeated unlock stops here, so the unlocked signal fires only on the change from locked to
    // unlocked.
    if (state.Unlocked) {
        Engine::Log::Info("Popularity System is already unlocked");
        return;
    }
    state.Unlocked = true;
    _persistent->SetDirty<Persistent::GameState>();
    _signalBus->Fire(Core::Signals::PopularitySystemUnlocked{});
}

} // namespace Career
