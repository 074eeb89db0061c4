#pragma once
// Owned tool sets, their tiers and stats. Holds nothing of its own: every query reads
// GameState.Tools anew, and a query may unlock a set the player level has reached (with its
// signal and a dirty save).
#include "detailing/tools/EToolStatType.h"
#include "detailing/tools/EToolsSet.h"
#include "detailing/tools/OwnedToolsSet.h"
#include "detailing/tools/ToolsSetInfo.h"
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"

#include <optional>
#include <vector>

namespace Engine {
class SignalBus;
}
namespace Persistent {
class IPersistentManager;
}
namespace Services {
class AnalyticsManager;
}
namespace Career {
class IWalletService;
class LevelSystem;
} // namespace Career

namespace Detailing::Tools {

class ToolsSettings;
struct ToolsState;

class ToolsSystem : public Engine::Component, public Engine::IInjectable {
public:
    void Inject(Engine::DiContainer& container) override;
    // Analytics is optional.
    void Construct(Persistent::IPersistentManager& persistent, Career::LevelSystem& levels,
                   const ToolsSettings& settings, Career::IWalletService& wallet, Engine::SignalBus& signalBus,
                   Services::AnalyticsManager* analytics);

    // Owned, or unlocked now because the player level reached the unlock level.
    bool IsUnlocked(EToolsSet set);
    // -1 when locked.
    int GetToolsSetLevel(EToolsSet set);
    // The saved entry, or null.
    OwnedToolsSet* GetOwnedToolsSetInfo(EToolsSet set);
    // The owned tier's stats; tier 0's (logged) for a locked set.
    std::vector<ToolStat> GetCurrentStats(EToolsSet set);
    // Tier level + 1 (tier 0 when locked); none past the last tier.
    std::optional<std::vector<ToolStat>> GetNextLevelStats(EToolsSet set);
    // 1.0 (logged) when the current tier has no such stat.
    float GetStat(EToolsSet set, EToolStatType statType);
    bool IsMaxLevel(EToolsSet set);
    // -1 when locked or at the last tier.
    int GetUpgradePrice(EToolsSet set);
    int GetMinPlayerLevelToUnlock(EToolsSet set) const;
    // -1 when locked.
    int GetMinPlayerLevelToUpgrade(EToolsSet set);
    // Checks price, level and gold in that order; a failure changes nothing.
    EToolsSetUpgradeResult Upgrade(EToolsSet set);
    void UnlockToolsSet(EToolsSet set);
    bool IsAllUnlocked() const;
    // Unlocks every set the level reached, in authored order; the sets unlocked go to `unlocked`.
    bool TryToUnlockToolsSets(std::vector<EToolsSet>& unlocked);
    bool CanUpgradeAnyToolset();

private:
    ToolsState& State() const;
    OwnedToolsSet* Find(EToolsSet set) const;

    Persistent::IPersistentManager* _persistent = nullptr;
    Career::LevelSystem* _levels = nullptr;
    const ToolsSettings* _settings = nullptr;
    Career::IWalletService* _wallet = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    Services::AnalyticsManager* _analytics = nullptr;
};

} // namespace Detailing::Tools
