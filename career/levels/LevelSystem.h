#pragma once
// The player's experience level. A finished job's experience goes in through AddExp; reaching
// the current level's threshold raises the level by one (never more per call), reports it and
// queues the level's reward. Authored in content/config/LevelSystem.json.
#include "engine/serialize/JsonFields.h"

#include <string>
#include <utility>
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
class RewardSystem;
struct LevelSystemSaveData;

class LevelSystem {
public:
    static constexpr const char* ResourceName = "LevelSystem";

    struct LevelInfo {
        int LevelUpExp = 0;         // experience needed to leave the level
        bool DisableReward = false; // leaving the level gives nothing
        std::string RewardId;
    };

    // The authored values.
    struct Settings {
        // Level 1 first. Levels 1..N-1 read it; the last entry is never read.
        std::vector<LevelInfo> Levels;
        int LevelsCompletedExpRequired = 1600;
        std::vector<std::string> LevelsCompletedRewardsPool{"premium_500"};
    };

    LevelSystem() = default;
    explicit LevelSystem(Settings settings) : _settings(std::move(settings)) {}
    // The authored asset; defaults (logged) when it is missing or broken.
    static Settings LoadSettings();

    // Analytics and the reward system are optional: without them a level-up is not reported
    // or its reward is not queued (logged).
    void Inject(Engine::DiContainer& container);
    void Construct(Persistent::IPersistentManager& persistent, Engine::SignalBus& signalBus,
                   ICareerAnalytics* analytics, RewardSystem* rewards);

    int Level() const;
    int Exp() const;
    int NextLevelExp() const { return GetNextLevelExp(Level()); }
    // -1 below level 1; the table for 1..N-1; LevelsCompletedExpRequired from N on.
    int GetNextLevelExp(int level) const;
    // True when the level went up (by one at most).
    bool AddExp(int exp);
    // What AddExp(amount) would leave: (level, experience). Changes nothing.
    std::pair<int, int> GetNewLevelIfAddExp(int amount) const;

    const Settings& GetSettings() const { return _settings; }

private:
    LevelSystemSaveData& Save() const;
    // Empty when leaving the level gives nothing. Draws from the pool past the table.
    std::string RewardForLeaving(int level) const;

    Settings _settings;
    Persistent::IPersistentManager* _persistent = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    ICareerAnalytics* _analytics = nullptr;
    RewardSystem* _rewards = nullptr;
};
DETAILER_SERIALIZE(LevelSystem::LevelInfo, LevelUpExp, DisableReward, RewardId)
DETAILER_SERIALIZE(LevelSystem::Settings, Levels, LevelsCompletedExpRequired, LevelsCompletedRewardsPool)

} // namespace Career
