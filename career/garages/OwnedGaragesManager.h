#pragma once
// Answers which garages the player owns and buys, grants and upgrades them. Keeps nothing
// between calls: every operation reads the save's GaragesState fresh.
#include "career/garages/OwnedGarageInfo.h"
#include "career/garages/OwnedGaragesIdsView.h"
#include "career/wallet/ETransactionStatus.h"
#include "core/save/GameSubState.h"

#include <functional>
#include <string>
#include <string_view>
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
struct GaragesCollection;
struct GaragesState;
class IWalletService;

class OwnedGaragesManager {
public:
    // The player's level, read at each unlock.
    using PlayerLevelSource = std::function<int()>;

    void Inject(Engine::DiContainer& container);
    void Construct(const GaragesCollection& garages, Persistent::IPersistentManager& persistent,
                   Engine::SignalBus& signalBus, IWalletService& wallet, PlayerLevelSource playerLevel,
                   ICareerAnalytics* analytics = nullptr);

    // Null when there is no selected garage (the pointer is into the save).
    OwnedGarageInfo* TryGetSelectedGarage();
    OwnedGarageInfo* TryGetOwnedGarage(std::string_view garageId);
    bool IsGarageOwned(std::string_view garageId);
    // In acquisition order, read from the save whenever the view is walked.
    OwnedGaragesIdsView OwnedGaragesIds();

    // Buys a garage for gold at the required player level.
    ETransactionResult UnlockGarage(const std::string& garageId);
    // Adds a garage without price or level check; false when it was already owned.
    bool ForceUnlock(const std::string& garageId);
    // Raises the selected garage one level for gold. Does not check the player level: callers
    // offer the upgrade only at GetMinPlayerLevelToUpgrade.
    ETransactionResult UpgradeSelectedGarage();

private:
    GaragesState& State();

    const GaragesCollection* _garages = nullptr;
    Persistent::IPersistentManager* _persistent = nullptr;
    Persistent::GameSubState<GaragesState> _state;
    Engine::SignalBus* _signalBus = nullptr;
    IWalletService* _wallet = nullptr;
    PlayerLevelSource _playerLevel;
    ICareerAnalytics* _analytics = nullptr; // optional: purchases are then not reported
};

} // namespace Career
