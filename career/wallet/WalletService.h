/*
 * Declares the wallet service, which holds only pointers to the save manager and the signal bus;
 * its public calls reach the balances through Wallet().
 */
#pragma once
// The wallet over GameState.Wallet: no cached balance, every call reads the live save.
#include "career/wallet/IWalletService.h"

namespace Engine {
class DiContainer;
class SignalBus;
} // namespace Engine
namespace Persistent {
class IPersistentManager;
struct GameState;
} // namespace Persistent

namespace Career {

struct WalletSaveData;

class WalletService final : public IWalletService {
public:
    // Leaves both pointers null; Inject must run before the first use.
    WalletService() = default;
    WalletService(Persistent::IPersistentManager& persistent, Engine::SignalBus& signalBus)
        : _persistent(&persistent), _signalBus(&signalBus) {}

    void Inject(Engine::DiContainer& container);

    int Gold() const override;
    int Premium() const override;
    bool MakeTransaction(int gold, int premium) override;
    int GiveGold(int amount) override;
    int GivePremium(int amount) override;
    void Give(PriceInfo price) override;

private:
    // Const, yet returns a mutable reference: the data belongs to the save, not to this object.
    WalletSaveData& Wallet() const;
    int Give(ECurrencyType currency, int& balance, int amount);

    Persistent::IPersistentManager* _persistent = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
};

} // namespace Career
