/*
 * Unlocks tool sets by player level, sells their upgrades for gold and looks up the stats of the
 * owned tier. Most queries go through GetToolsSetLevel and so IsUnlocked, which may add the set to
 * the save on the way. A set's level is a zero-based index into its authored tiers, and -1 stands
 * for locked. Construct must run before anything else, because the methods use the stored pointers
 * unchecked. Changes are written to the saved state, marked dirty and announced by a signal.
 */
#include "detailing/tools/ToolsSystem.h"

#include "career/levels/LevelSystem.h"
#include "career/wallet/IWalletService.h"
#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "core/signals/GameSignals.h"
#include "detailing/tools/ToolsSettings.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"
#include "services/analytics/AnalyticsManager.h"

namespace Detailing::Tools {

void ToolsSystem::Inject(Engine::DiContainer& container)
{
    // Analytics goes through TryResolve and is passed as a pointer that may be null; the other
    // services are dereferenced at once and so must be registered.
    Construct(*container.Resolve<Persistent::IPersistentManager>(), *container.Resolve<Career::LevelSystem>(),
              *container.Resolve<ToolsSettings>(), *container.Resolve<Career::IWalletService>(),
              *container.Resolve<Engine::SignalBus>(), container.TryResolve<Services::AnalyticsManager>());
}

void ToolsSystem::Construct(Persistent::IPersistentManager& persistent, Career::LevelSystem& levels,
                            const ToolsSettings& settings, Career::IWalletService& wallet,
                            Engine::SignalBus& signalBus, Services::AnalyticsManager* analytics)
{
    _persistent = &persistent;
    _levels = &levels;
    _settings = &settings;
    _wallet = &wallet;
    _signalBus = &signalBus;
    _analytics = analytics;
}

// A const method can hand out mutable state here because the data belongs to the persistent
// manager, not to this object.
ToolsState& ToolsSystem::State() const { return _persistent->GetInstance<Persistent::GameState>()->Tools; }

OwnedToolsSet* ToolsSystem::Find(EToolsSet set) const
{
    for (OwnedToolsSet& owned : State().ToolsSets)
        if (owned.ToolsSet == set)
            return &owned;
    return nullptr;
}

bool ToolsSystem::IsUnlocked(EToolsSet set)
{
    if (Find(set))
        return true;
    // Reaching the level is enough: the first query after that adds the set at tier 0, free of
    // charge.
    if (_levels->Level() < GetMinPlayerLevelToUnlock(set))
        return false;
    UnlockToolsSet(set);
    return true;
}

int ToolsSystem::GetToolsSetLevel(EToolsSet set)
{
    if (!IsUnlocked(set))
        return -1;
    // Find cannot return null here, since IsUnlocked returns true only when the entry exists or
    // has just been added.
    return Find(set)->Level;
}

// Unlike IsUnlocked, this never unlocks. The pointer aims into the saved vector, so a later
// unlock, which appends to it, can invalidate it.
OwnedToolsSet* ToolsSystem::GetOwnedToolsSetInfo(EToolsSet set) { return Find(set); }

std::vector<ToolStat> ToolsSystem::GetCurrentStats(EToolsSet set)
{
    const ToolsSetInfo& info = _settings->GetInfo(set);
    const int level = GetToolsSetLevel(set);
    // The locked case must leave before the cast below: -1 as a size_t is huge and would be
    // clamped to the last tier.
    if (level < 0) {
        Engine::Log::Info(ToString(set) + " is locked, returning first tier anyway!");
        return info.Tiers.at(0).Stats;
    }
    // A saved level past the authored tiers (the tiers were shortened) reads the last tier.
    const auto index = std::min(static_cast<std::size_t>(level), info.Tiers.size() - 1);
    return info.Tiers.at(index).Stats;
}

std::optional<std::vector<ToolStat>> ToolsSystem::GetNextLevelStats(EToolsSet set)
{
    const ToolsSetInfo& info = _settings->GetInfo(set);
    // With three tiers, a locked set gives -1 + 1 = 0 and shows tier 0, level 1 shows tier 2, and
    // level 2 gives 3, so there is nothing to show.
    const int next = GetToolsSetLevel(set) + 1;
    if (next < 0 || next >= static_cast<int>(info.Tiers.size()))
        return std::nullopt;
    return info.Tiers[static_cast<std::size_t>(next)].Stats;
}

float ToolsSystem::GetStat(EToolsSet set, EToolStatType statType)
{
    for (const ToolStat& stat : GetCurrentStats(set)) {
        if (stat.ToolStatType == statType) {
            Engine::Log::Info(Engine::Format("Tools: {0}, Stat Type: {1}, Value: {2}", ToString(set),
                                             ToString(statType), stat.Value));
            return stat.Value;
        }
    }
    Engine::Log::Error(Engine::Format("Couldn't find tool stat for {0} of type {1}, returning default value: {2}",
                                      ToString(set), ToString(statType), 1));
    return 1.0f;
}

bool ToolsSystem::IsMaxLevel(EToolsSet set)
{
    const int level = GetToolsSetLevel(set);
    if (level < 0)
        return false;
    // A saved level beyond the authored tiers also counts as the maximum. With three tiers, levels
    // 2 and up return true.
    return level >= static_cast<int>(_settings->GetInfo(set).Tiers.size()) - 1;
}

int ToolsSystem::GetUpgradePrice(EToolsSet set)
{
    const int level = GetToolsSetLevel(set);
    const auto& tiers = _settings->GetInfo(set).Tiers;
    // The price of a step is stored on the tier it leads to: going from level 0 to level 1 costs
    // tiers[1].UpgradePrice.
    if (level >= 0 && level < static_cast<int>(tiers.size()) - 1)
        return tiers[static_cast<std::size_t>(level + 1)].UpgradePrice;
    return -1;
}

int ToolsSystem::GetMinPlayerLevelToUnlock(EToolsSet set) const
{
    return _settings->GetInfo(set).Tiers.at(0).PlayerLevel;
}

int ToolsSystem::GetMinPlayerLevelToUpgrade(EToolsSet set)
{
    const int level = GetToolsSetLevel(set);
    const auto& tiers = _settings->GetInfo(set).Tiers;
    // The last tier still returns its own level here, so only the price of -1 tells that no
    // upgrade is left.
    if (level >= 0 && level < static_cast<int>(tiers.size()))
        return tiers[static_cast<std::size_t>(level)].PlayerLevel;
    return -1;
}

EToolsSetUpgradeResult ToolsSystem::Upgrade(EToolsSet set)
{
    // This call may unlock the set first, so a set whose level is reached but which is not yet
    // owned can go to tier 1 in one Upgrade.
    const int price = GetUpgradePrice(set);
    if (price < 0)
        return EToolsSetUpgradeResult::Error;
    if (_levels->Level() < GetMinPlayerLevelToUpgrade(set))
        return EToolsSetUpgradeResult::PlayerLevelTooLow;
    // Payment is the last check, so no gold is taken for an upgrade that is then refused.
    if (!_wallet->MakeTransaction(price, 0))
        return EToolsSetUpgradeResult::NotEnoughCurrency;
    // A price of zero or more proves that the set is owned, so the entry exists.
    OwnedToolsSet* owned = Find(set);
    owned->Level += 1;
    // The level is copied because a signal handler that unlocks another set could move the
    // vector's entries.
    const int newLevel = owned->Level;
    _persistent->SetDirty<Persistent::GameState>();
    if (_analytics)
        _analytics->ToolsUpgrade(set, newLevel);
    _signalBus->Fire(Core::Signals::ToolsSetUpgradedSignal(set, newLevel));
    return EToolsSetUpgradeResult::Success;
}

void ToolsSystem::UnlockToolsSet(EToolsSet set)
{
    // This guard keeps one entry per set, which the count in IsAllUnlocked relies on. The player
    // level is not checked here; that is up to the caller.
    if (Find(set))
        return;
    Engine::Log::Info(Engine::Format("<color=yellow>Unlocking new toolset: {0}</color>", ToString(set)));
    // The entry is added before the signal fires, so handlers that ask about the set find it
    // owned.
    State().ToolsSets.push_back(OwnedToolsSet{set, 0});
    _signalBus->Fire(Core::Signals::ToolsSetUnlockedSignal(set));
    _persistent->SetDirty<Persistent::GameState>();
}

bool ToolsSystem::IsAllUnlocked() const { return static_cast<int>(State().ToolsSets.size()) >= ToolsSetCount; }

bool ToolsSystem::TryToUnlockToolsSets(std::vector<EToolsSet>& unlocked)
{
    unlocked.clear();
    for (const ToolsSetInfo& info : _settings->All()) {
        // The empty check must come before Tiers[0]. Owned sets are skipped, so the result holds
        // only sets unlocked by this call.
        if (Find(info.ToolsSet) || info.Tiers.empty() || _levels->Level() < info.Tiers[0].PlayerLevel)
            continue;
        UnlockToolsSet(info.ToolsSet);
        unlocked.push_back(info.ToolsSet);
    }
    return !unlocked.empty();
}

bool ToolsSystem::CanUpgradeAnyToolset()
{
    // The loop needs the enum values to run from 0 without gaps. It applies the same conditions as
    // Upgrade without paying, and gold equal to the price is enough.
    for (int value = 0; value < ToolsSetCount; ++value) {
        const auto set = static_cast<EToolsSet>(value);
        const int price = GetUpgradePrice(set);
        if (price < 0 || GetMinPlayerLevelToUpgrade(set) > _levels->Level() || price > _wallet->Gold())
            continue;
        return true;
    }
    return false;
}

} // namespace Detailing::Tools
