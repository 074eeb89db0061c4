#pragma once
// One reward per day from an authored sequence: the first rewards once each, then a cycle for
// ever. A day opens 24 hours (local clock) after the previous claim; the first one at once.
// Missed days cost nothing: the day only advances on a claim.
#include "core/save/GameSubState.h"
#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "engine/serialize/JsonFields.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class DiContainer;
class SignalBus;
} // namespace Engine
namespace Persistent {
class IPersistentManager;
}

namespace Career {

class ICareerAnalytics;
struct DailyRewardsState;

class DailyRewardsSystem {
public:
    static constexpr const char* ResourceName = "DailyRewards";

    struct Settings {
        std::vector<std::string> FirstRewards;          // days 0, 1, 2, ...
        std::vector<std::string> CompletedDailyRewards; // repeated after the first rewards
    };

    // Pays the reward with its popups; false when the id names no reward (then nothing is
    // claimed).
    using RewardPayer = std::function<bool(const std::string& rewardId)>;

    DailyRewardsSystem() = default;
    explicit DailyRewardsSystem(Settings settings) : _settings(std::move(settings)) {}
    // The authored sequence; empty (logged) when the resource is missing or broken.
    static Settings LoadSettings();

    void Inject(Engine::DiContainer& container);
    void Construct(Persistent::IPersistentManager& persistent, Engine::SignalBus& signalBus, RewardPayer payReward,
                   ICareerAnalytics* analytics = nullptr);

    int CurrentDayIndex();
    bool IsClaimed(int dayIndex);
    // Empty when the lists have nothing for that day.
    std::string GetRewardForDay(int dayIndex) const;
    // The first query on a new save puts the last claim 24 hours back, so day 0 opens at once.
    Engine::DateTime NextClaimDateTime();
    Engine::TimeSpan TimeLeftToClaim();
    bool CanClaimReward(int dayIndex);
    bool Claim(int dayIndex);

private:
    DailyRewardsState& State();

    Settings _settings;
    Persistent::IPersistentManager* _persistent = nullptr;
    Persistent::GameSubState<DailyRewardsState> _state;
    Engine::SignalBus* _signalBus = nullptr;
    RewardPayer _payReward;
    ICareerAnalytics* _analytics = nullptr; // optional: claims are then not reported
};
DETAILER_SERIALIZE(DailyRewardsSystem::Settings, FirstRewards, CompletedDailyRewards)

} // namespace Career
