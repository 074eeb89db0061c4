#include "career/daily/DailyRewardsSystem.h"

#include "career/analytics/ICareerAnalytics.h"
#include "career/daily/DailyRewardsState.h"
#include "career/rewards/RewardSystem.h"
#include "career/rewards/RewardsCollection.h"
#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "core/signals/GameSignals.h"
#include "engine/assets/JsonResource.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"

#include <memory>

namespace Career {

namespace {

const Engine::TimeSpan ClaimInterval = Engine::TimeSpan::FromHours(24);

} // namespace

DailyRewardsSystem::Settings DailyRewardsSystem::LoadSettings()
{
    return Engine::LoadJsonResource<Settings>(ResourceName);
}

void DailyRewardsSystem::Inject(Engine::DiContainer& container)
{
    RewardSystem* rewardSystem = container.TryResolve<RewardSystem>();
    const RewardsCollection* rewards = container.TryResolve<RewardsCollection>();
    RewardPayer payer = [rewardSystem, rewards](const std::string& rewardId) {
        if (!rewardSystem || !rewards || !rewards->Exists(rewardId)) return false;
        // Paid inside the call (the popups follow), so the day marked next is saved with it.
        rewardSystem->ClaimRewardWithUserPopup(rewards->Get(rewardId), {});
        return true;
    };
    Construct(*container.Resolve<Persistent::IPersistentManager>(), *container.Resolve<Engine::SignalBus>(),
              std::move(payer), container.TryResolve<ICareerAnalytics>());
}

void DailyRewardsSystem::Construct(Persistent::IPersistentManager& persistent, Engine::SignalBus& signalBus,
                                   RewardPayer payReward, ICareerAnalytics* analytics)
{
    _persistent = &persistent;
    _signalBus = &signalBus;
    _payReward = std::move(payReward);
    _analytics = analytics;
}

DailyRewardsState& DailyRewardsSystem::State()
{
    DailyRewardsState& state = _state.Get(*_persistent, &Persistent::GameState::DailyState);
    // A damaged save below day 0 could never claim again; it starts over at day 0.
    if (state.CurrentDayIndex < 0) {
        Engine::Log::Error("Daily rewards: saved day " + std::to_string(state.CurrentDayIndex) + " restarts at day 0");
        state.CurrentDayIndex = 0;
        _persistent->SetDirty<Persistent::GameState>();
    }
    return state;
}

int DailyRewardsSystem::CurrentDayIndex()
{
    return State().CurrentDayIndex;
}

bool DailyRewardsSystem::IsClaimed(int dayIndex)
{
    return dayIndex < CurrentDayIndex();
}

std::string DailyRewardsSystem::GetRewardForDay(int dayIndex) const
{
    const auto& first = _settings.FirstRewards;
    const auto& cycle = _settings.CompletedDailyRewards;
    if (dayIndex < 0) return {};
    if (dayIndex < static_cast<int>(first.size())) return first[static_cast<std::size_t>(dayIndex)];
    if (cycle.empty()) return {};
    const auto cycleIndex = static_cast<std::size_t>(dayIndex - static_cast<int>(first.size())) % cycle.size();
    return cycle[cycleIndex];
}

Engine::DateTime DailyRewardsSystem::NextClaimDateTime()
{
    DailyRewardsState& state = State();
    // A claim time no clock can give (damaged save) would throw below; it counts as never claimed.
    if (state.LastClaimTicks < 0 || state.LastClaimTicks > Engine::DateTime::MaxTicks - ClaimInterval.Ticks()) {
        Engine::Log::Error("Daily rewards: saved claim time " + std::to_string(state.LastClaimTicks) +
                           " is out of range; the day counts as never claimed");
        state.LastClaimTicks = 0;
    }
    if (state.LastClaimTicks == 0) {
        state.LastClaimTicks = (Engine::Clock::Now() - ClaimInterval).Ticks();
        _persistent->SetDirty<Persistent::GameState>();
    }
    return Engine::DateTime(state.LastClaimTicks, Engine::DateTimeKind::Local) + ClaimInterval;
}

Engine::TimeSpan DailyRewardsSystem::TimeLeftToClaim()
{
    // The claim time first: on a new save it reads the clock itself, and a "now" read before it
    // would be older and leave a few ticks to wait.
    const Engine::DateTime next = NextClaimDateTime();
    const Engine::TimeSpan left = next - Engine::Clock::Now();
    return left > Engine::TimeSpan::Zero() ? left : Engine::TimeSpan::Zero();
}

bool DailyRewardsSystem::CanClaimReward(int dayIndex)
{
    return dayIndex == CurrentDayIndex() && TimeLeftToClaim() == Engine::TimeSpan::Zero();
}

bool DailyRewardsSystem::Claim(int dayIndex)
{
    if (!CanClaimReward(dayIndex)) return false;
    const std::string rewardId = GetRewardForDay(dayIndex);
    // The day is marked only after the payout went into the save, so a bad id or a missing
    // payer never uses the day up for nothing.
    if (!_payReward || !_payReward(rewardId)) {
        Engine::Log::Error("Daily rewards: reward '" + rewardId + "' of day " + std::to_string(dayIndex) +
                           " could not be paid; the day stays open");
        return false;
    }
    if (_analytics) _analytics->DailyClaimed(dayIndex + 1);
    DailyRewardsState& state = State();
    state.LastClaimTicks = Engine::Clock::Now().Ticks();
    ++state.CurrentDayIndex;
    _persistent->SetDirty<Persistent::GameState>();
    _signalBus->Fire(Core::Signals::DailyRewardClaimedSignal{});
    return true;
}

} // namespace Career
