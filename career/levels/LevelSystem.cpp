/*
 * Keeps the player's level and experience in the saved GameState and announces each gain on the
 * signal bus. AddExp is the one method here that writes the record; the rest read it through
 * Save() or look values up in the authored settings. GetNextLevelExp supplies the threshold both
 * to AddExp and to its dry run, GetNewLevelIfAddExp. Construct, directly or through Inject, must
 * run before anything that touches the save or the bus, because both are reached through stored
 * pointers.
 */
#include "career/levels/LevelSystem.h"

#include "career/analytics/ICareerAnalytics.h"
#include "career/levels/LevelSystemSaveData.h"
#include "career/rewards/RewardSystem.h"
#include "core/ravkit/utils/ListExtensions.h"
#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "core/signals/GameSignals.h"
#include "engine/assets/JsonResource.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"

namespace Career {

LevelSystem::Settings LevelSystem::LoadSettings() { return Engine::LoadJsonResource<Settings>(ResourceName); }

void LevelSystem::Inject(Engine::DiContainer& container)
{
    Construct(*container.Resolve<Persistent::IPersistentManager>(), *container.Resolve<Engine::SignalBus>(),
              container.TryResolve<ICareerAnalytics>(), container.TryResolve<RewardSystem>());
}

void LevelSystem::Construct(Persistent::IPersistentManager& persistent, Engine::SignalBus& signalBus,
                            ICareerAnalytics* analytics, RewardSystem* rewards)
{
    _persistent = &persistent;
    _signalBus = &signalBus;
    _analytics = analytics;
    _rewards = rewards;
}

LevelSystemSaveData& LevelSystem::Save() const
{
    return _persistent->GetInstance<Persistent::GameState>()->LevelSaveData;
}

int LevelSystem::Level() const { return Save().Level; }

int LevelSystem::Exp() const { return Save().Experience; }

int LevelSystem::GetNextLevelExp(int level) const
{
    if (level < 1)
        return -1;
    const int count = static_cast<int>(_settings.Levels.size());
    // With three entries, levels 1 and 2 read entries 0 and 1, while level 3 and above use the
    // flat requirement. An empty table sends every level from 1 up there.
    if (level < count)
        return _settings.Levels[static_cast<std::size_t>(level - 1)].LevelUpExp;
    return _settings.LevelsCompletedExpRequired;
}

std::string LevelSystem::RewardForLeaving(int level) const
{
    if (level < 1)
        return {};
    const int count = static_cast<int>(_settings.Levels.size());
    if (level < count) {
        const LevelInfo& info = _settings.Levels[static_cast<std::size_t>(level - 1)];
        return info.DisableReward ? std::string() : info.RewardId;
    }
    // Each call draws again, so ask once per level-up and keep the result.
    return Ravkit::Modules::Utils::ListExtensions::RandomItem(_settings.LevelsCompletedRewardsPool);
}

bool LevelSystem::AddExp(int exp)
{
    LevelSystemSaveData& save = Save();
    save.Experience += exp;
    const int threshold = GetNextLevelExp(save.Level);
    // A level below 1 (a broken save) has no threshold: -1 would raise it on every call.
    if (threshold < 0)
        Engine::Log::Error("Level " + std::to_string(save.Level) + " has no experience threshold");
    if (threshold < 0 || save.Experience < threshold) {
        _signalBus->Fire(Core::Signals::ExpAddedSignal(exp));
        _persistent->SetDirty<Persistent::GameState>();
        return false;
    }
    // Picked before the level is raised, since the reward belongs to the level being left.
    const std::string rewardId = RewardForLeaving(save.Level);
    // The surplus carries over. With a threshold of 100, going from 90 by 250 leaves 240 at the
    // next level, and that is compared again only on the next call.
    save.Experience -= threshold;
    save.Level += 1;
    if (_analytics)
        _analytics->LevelUp(save.Level);
    // The save is already updated here, so a listener that reads Level() or Exp() gets the new
    // values.
    _signalBus->Fire(Core::Signals::ExpAddedSignal(exp));
    _signalBus->Fire(Core::Signals::LevelUpSignal(save.Level));
    if (!rewardId.empty()) {
        if (_rewards)
            _rewards->EnqueueReward(rewardId);
        else
            Engine::Log::Error("Level reward " + rewardId + " not queued: no reward system");
    }
    _persistent->SetDirty<Persistent::GameState>();
    return true;
}

std::pair<int, int> LevelSystem::GetNewLevelIfAddExp(int amount) const
{
    int level = Level();
    int exp = Exp() + amount;
    const int threshold = GetNextLevelExp(level);
    // Must stay in step with AddExp: same threshold, same single step.
    if (threshold >= 0 && exp >= threshold) {
        exp -= threshold;
        level += 1;
    }
    return {level, exp};
}

} // namespace Career
