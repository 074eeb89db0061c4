/*
 * Changes the currency balances directly in the save. Payments and gifts follow the same order:
 * check the amounts, write the balance, mark the game state dirty, then fire the signal, so
 * handlers already see the new amounts. Inject or the two-argument constructor must have run
 * first.
 */
#include "career/wallet/WalletService.h"

#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "core/signals/GameSignals.h"
#include "engine/core/Exceptions.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"

namespace Career {

void WalletService::Inject(Engine::DiContainer& container)
{
    _persistent = container.Resolve<Persistent::IPersistentManager>();
    _signalBus = container.Resolve<Engine::SignalBus>();
}

WalletSaveData& WalletService::Wallet() const
{
    return _persistent->GetInstance<Persistent::GameState>()->Wallet;
}

int WalletService::Gold() const { return Wallet().Gold; }

int WalletService::Premium() const { return Wallet().Premium; }

bool WalletService::MakeTransaction(int gold, int premium)
{
    // A free purchase succeeds without dirtying the save or firing a signal.
    if (gold == 0 && premium == 0)
        return true;
    WalletSaveData& wallet = Wallet();
    // With 100 gold and 2 premium, a price of 50 and 3 is refused whole, and the signal carries 50
    // and 3.
    if (wallet.Gold < gold || wallet.Premium < premium) {
        _signalBus->Fire(Core::Signals::TransactionFailedSignal(gold, premium));
        return false;
    }
    // A copy, since wallet refers to the live save and the signals need the earlier amounts.
    const WalletSaveData old = wallet;
    wallet.Gold -= gold;
    wallet.Premium -= premium;
    _persistent->SetDirty<Persistent::GameState>();
    if (gold > 0)
        _signalBus->Fire(Core::Signals::CurrencyChangedSignal(ECurrencyType::Gold, old.Gold, wallet.Gold));
    if (premium > 0)
        _signalBus->Fire(Core::Signals::CurrencyChangedSignal(ECurrencyType::Premium, old.Premium, wallet.Premium));
    return true;
}

int WalletService::GiveGold(int amount) { return Give(ECurrencyType::Gold, Wallet().Gold, amount); }

int WalletService::GivePremium(int amount) { return Give(ECurrencyType::Premium, Wallet().Premium, amount); }

// Takes the balance by reference, so one helper serves both currencies and writes straight into
// the save.
int WalletService::Give(ECurrencyType currency, int& balance, int amount)
{
    if (amount <= 0)
        return balance;
    const int old = balance;
    balance += amount;
    _persistent->SetDirty<Persistent::GameState>();
    _signalBus->Fire(Core::Signals::CurrencyChangedSignal(currency, old, balance));
    return balance;
}

void WalletService::Give(PriceInfo price)
{
    switch (price.CurrencyType) {
    case ECurrencyType::Gold: GiveGold(price.Value); return;
    case ECurrencyType::Premium: GivePremium(price.Value); return;
    // RewardedVideo lands here too: it has no balance to add to.
    default: throw Engine::ArgumentOutOfRangeException("price");
    }
}

} // namespace Career
