#pragma once
// A transaction manager the test completes by hand: wallet prices are charged when asked, as
// the real one does, rewarded videos end as scripted; completions run in the order asked.
#include "career/wallet/ITransactionManager.h"
#include "career/wallet/IWalletService.h"

#include <memory>
#include <vector>

namespace CareerTesting {

class ScriptedTransactions final : public Career::ITransactionManager {
public:
    explicit ScriptedTransactions(Career::IWalletService& wallet) : _wallet(wallet) {}

    bool VideoWatched = true;
    std::vector<Career::PriceInfo> Asked;

    std::shared_ptr<Career::TransactionHandle> MakeTransaction(Career::PriceInfo price) override
    {
        Asked.push_back(price);
        auto handle = std::make_shared<Career::TransactionHandle>();
        handle->PriceInfo = price;
        const bool paid = price.CurrencyType == Career::ECurrencyType::RewardedVideo
                              ? VideoWatched
                              : _wallet.MakeTransaction(price.CurrencyType == Career::ECurrencyType::Gold ? price.Value : 0,
                                                        price.CurrencyType == Career::ECurrencyType::Premium ? price.Value : 0);
        handle->TransactionStatus = paid ? Career::ETransactionStatus::Succeed : Career::ETransactionStatus::Failed;
        _pending.push_back(handle);
        return handle;
    }
    // Runs every pending completion, as the later frame does.
    void CompleteAll()
    {
        auto pending = std::move(_pending);
        _pending.clear();
        for (auto& handle : pending)
            if (handle->OnCompleted) handle->OnCompleted(*handle);
    }

private:
    Career::IWalletService& _wallet;
    std::vector<std::shared_ptr<Career::TransactionHandle>> _pending;
};

} // namespace CareerTesting
