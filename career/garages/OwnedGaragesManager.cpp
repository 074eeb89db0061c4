/*
 * Sells garages and their upgrades: a purchase is checked against the catalogue, paid through the
 * wallet, written to the saved list and then announced through analytics and a signal. Payment
 * comes after all the checks, since nothing here refunds it. Lookups go through State() and return
 * pointers into the saved list, so changes made through them change the save's data. Construct,
 * which Inject calls, must run before the other methods.
 */
#include "career/garages/OwnedGaragesManager.h"

#include "career/analytics/ICareerAnalytics.h"
#include "career/garages/GaragesCollection.h"
#include "career/garages/GaragesState.h"
#include "career/levels/LevelSystem.h"
#include "career/wallet/IWalletService.h"
#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "core/signals/GarageSignals.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"

#include <memory>

namespace Career {

void OwnedGaragesManager::Inject(Engine::DiContainer& container)
{
    // The level is passed on as a function so that each unlock reads the current level, not the
    // one at injection.
    const LevelSystem* levels = container.Resolve<LevelSystem>();
    Construct(*container.Resolve<GaragesCollection>(), *container.Resolve<Persistent::IPersistentManager>(),
              *container.Resolve<Engine::SignalBus>(), *container.Resolve<IWalletService>(),
              [levels] { return levels->Level(); }, container.TryResolve<ICareerAnalytics>());
}

void OwnedGaragesManager::Construct(const GaragesCollection& garages, Persistent::IPersistentManager& persistent,
                                    Engine::SignalBus& signalBus, IWalletService& wallet, PlayerLevelSource playerLevel,
                                    ICareerAnalytics* analytics)
{
    _garages = &garages;
    _persistent = &persistent;
    _signalBus = &signalBus;
    _wallet = &wallet;
    _playerLevel = std::move(playerLevel);
    _analytics = analytics;
}

GaragesState& OwnedGaragesManager::State() { return _state.Get(*_persistent, &Persistent::GameState::Garages); }

OwnedGarageInfo* OwnedGaragesManager::TryGetSelectedGarage()
{
    return State().TryGetSelectedGarageInfo();
}

// The pointer is into a vector that ForceUnlock appends to, so do not keep it across an unlock.
OwnedGarageInfo* OwnedGaragesManager::TryGetOwnedGarage(std::string_view garageId)
{
    return State().TryGetOwnedGarageInfo(garageId);
}

bool OwnedGaragesManager::IsGarageOwned(std::string_view garageId)
{
    return State().GetOwnedGarageIndex(garageId) >= 0;
}

// The view's function captures this manager, so the view must not be walked after the manager is
// gone.
OwnedGaragesIdsView OwnedGaragesManager::OwnedGaragesIds()
{
    return OwnedGaragesIdsView([this]() -> const std::vector<OwnedGarageInfo>* {
        const auto& owned = State().OwnedGarages;
        return owned ? &*owned : nullptr;
    });
}

ETransactionResult OwnedGaragesManager::UnlockGarage(const std::string& garageId)
{
    const GarageInfo* garage = _garages->Get(garageId);
    if (!garage) {
        Engine::Log::Error("Couldn't find garage: " + garageId);
        return ETransactionResult::Error;
    }
    if (IsGarageOwned(garageId)) {
        Engine::Log::Error("Garage is already unlocked");
        return ETransactionResult::Error;
    }
    // Without a level source the player counts as level 0.
    const int playerLevel = _playerLevel ? _playerLevel() : 0;
    if (playerLevel < garage->MinPlayerLevelToUnlock()) return ETransactionResult::PlayerLevelTooLow;
    const int price = garage->Price();
    // A missing or negative price would hand the garage out or pay the player for it.
    if (price < 0) {
        Engine::Log::Error("Garage " + garageId + " has no valid price");
        return ETransactionResult::Error;
    }
    if (!_wallet->MakeTransaction(price, 0)) return ETransactionResult::NotEnoughCurrency;
    ForceUnlock(garageId);
    return ETransactionResult::Purchased;
}

// Checks neither catalogue, player level nor price; UnlockGarage does that before calling it. A
// garage already owned is left unchanged and gives false.
bool OwnedGaragesManager::ForceUnlock(const std::string& garageId)
{
    GaragesState& state = State();
    if (state.GetOwnedGarageIndex(garageId) >= 0) return false;
    if (!state.OwnedGarages) state.OwnedGarages.emplace();
    state.OwnedGarages->push_back(OwnedGarageInfo{garageId, 1});
    _persistent->SetDirty<Persistent::GameState>();
    if (_analytics) _analytics->StudioBought(garageId);
    // Fired last, so listeners already find the garage in the list and the save marked dirty.
    _signalBus->Fire(Garage::Signals::GarageUnlockedSignal(garageId));
    return true;
}

ETransactionResult OwnedGaragesManager::UpgradeSelectedGarage()
{
    OwnedGarageInfo* selected = TryGetSelectedGarage();
    if (!selected) return ETransactionResult::Error;
    const GarageInfo* garage = _garages->Get(selected->GarageId);
    if (!garage) {
        Engine::Log::Error("Couldn't find garage: " + selected->GarageId);
        return ETransactionResult::Error;
    }
    // The highest level equals the number of prices: with six prices, level 5 still upgrades using
    // the last entry, index 5, and level 6 is refused.
    if (selected->Level >= garage->MaxGarageLevel()) return ETransactionResult::Error;
    const int price = garage->GetUpgradePrice(selected->Level);
    if (price < 0) {
        Engine::Log::Error("Garage " + selected->GarageId + " has no valid upgrade price at level " +
                           std::to_string(selected->Level));
        return ETransactionResult::Error;
    }
    if (!_wallet->MakeTransaction(price, 0)) return ETransactionResult::NotEnoughCurrency;
    // The id is copied because a signal listener might unlock a garage, and the growing list could
    // then invalidate selected.
    const std::string garageId = selected->GarageId;
    const int newLevel = ++selected->Level;
    _persistent->SetDirty<Persistent::GameState>();
    if (_analytics) _analytics->StudioUpgraded(garageId, newLevel);
    _signalBus->Fire(Garage::Signals::GarageUpgradedSignal(garageId, newLevel - 1, newLevel));
    return ETransactionResult::Purchased;
}

} // namespace Career
