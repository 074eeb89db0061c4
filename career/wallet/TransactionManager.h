/*
 * Declares a component that runs each payment as a coroutine: an outer routine shares ownership of
 * the handle and awaits one of two inner steps, which use the wallet or the ads manager.
 */
#pragma once
// The transaction manager: one routine per payment, run on this component.
#include "career/wallet/ITransactionManager.h"
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/routines/Routine.h"

namespace Services {
class IAdsManager;
}

namespace Career {

class IWalletService;

class TransactionManager final : public Engine::Component, public Engine::IInjectable, public ITransactionManager {
public:
    void Inject(Engine::DiContainer& container) override;
    // For tests and hand-built scenes.
    void Construct(IWalletService& wallet, Services::IAdsManager& adsManager);

    std::shared_ptr<TransactionHandle> MakeTransaction(PriceInfo price) override;

private:
    Engine::Routine Co_Transaction(std::shared_ptr<TransactionHandle> handle, std::shared_ptr<const bool> returned);
    // The reference stays valid because Co_Transaction's frame holds the handle while it awaits
    // this step.
    Engine::Routine Co_WalletTransaction(TransactionHandle& handle);
    Engine::Routine Co_RewardedVideoTransaction(TransactionHandle& handle);

    // Null until Inject or Construct sets it, which must happen before MakeTransaction.
    IWalletService* _wallet = nullptr;
    Services::IAdsManager* _adsManager = nullptr;
};

} // namespace Career
