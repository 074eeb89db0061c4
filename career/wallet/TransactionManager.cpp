/*
 * Turns a price into a payment that reports in a later frame. MakeTransaction creates the handle
 * and starts Co_Transaction, which awaits either the wallet step or the ad step and then calls
 * OnCompleted. The step writes status and fail reason into the shared handle, so both are final
 * before the callback reads them. A flag shared by caller and routine keeps a payment that ends at
 * once from reporting too early.
 */
#include "career/wallet/TransactionManager.h"

#include "career/wallet/IWalletService.h"
#include "engine/core/Exceptions.h"
#include "engine/di/DiContainer.h"
#include "services/ads/IAdsManager.h"

namespace Career {

void TransactionManager::Inject(Engine::DiContainer& container)
{
    _wallet = container.Resolve<IWalletService>();
    _adsManager = container.Resolve<Services::IAdsManager>();
}

void TransactionManager::Construct(IWalletService& wallet, Services::IAdsManager& adsManager)
{
    _wallet = &wallet;
    _adsManager = &adsManager;
}

std::shared_ptr<TransactionHandle> TransactionManager::MakeTransaction(PriceInfo price)
{
    const auto type = price.CurrencyType;
    // Checked before a handle or routine exists, so an unsupported currency throws to the caller
    // and starts nothing.
    if (type != ECurrencyType::Gold && type != ECurrencyType::Premium && type != ECurrencyType::RewardedVideo)
        throw Engine::NotSupportedException("Not supported");
    auto handle = std::make_shared<TransactionHandle>();
    handle->TransactionStatus = ETransactionStatus::Processing;
    handle->PriceInfo = price;
    // Stays false while StartRoutine runs; shared ownership lets the routine read it after this
    // call has returned.
    auto returned = std::make_shared<bool>(false);
    StartRoutine(Co_Transaction(handle, returned));
    *returned = true;
    return handle;
}

Engine::Routine TransactionManager::Co_Transaction(std::shared_ptr<TransactionHandle> handle,
                                                   std::shared_ptr<const bool> returned)
{
    handle->TransactionStatus = ETransactionStatus::Processing;
    if (handle->PriceInfo.CurrencyType == ECurrencyType::RewardedVideo)
        co_await Co_RewardedVideoTransaction(*handle);
    else
        co_await Co_WalletTransaction(*handle);
    // A step that ended at once must still report after the caller attached OnCompleted.
    if (!*returned)
        co_await Engine::NextFrame();
    // The callback may be left unset, and calling an empty std::function would throw.
    if (handle->OnCompleted)
        handle->OnCompleted(*handle);
}

Engine::Routine TransactionManager::Co_WalletTransaction(TransactionHandle& handle)
{
    const PriceInfo& price = handle.PriceInfo;
    // The wallet takes both amounts at once, so the unused one is zero: 30 Premium becomes (0,
    // 30).
    const int gold = price.CurrencyType == ECurrencyType::Gold ? price.Value : 0;
    const int premium = price.CurrencyType == ECurrencyType::Premium ? price.Value : 0;
    if (_wallet->MakeTransaction(gold, premium)) {
        handle.TransactionStatus = ETransactionStatus::Succeed;
    } else {
        handle.TransactionStatus = ETransactionStatus::Failed;
        handle.FailReason = ETransactionFailReason::NotEnoughCurrency;
    }
    co_return;
}

Engine::Routine TransactionManager::Co_RewardedVideoTransaction(TransactionHandle& handle)
{
    auto context = _adsManager->ShowRewarded();
    // There is no ad to wait for, so fail before subscribing.
    if (!context || context->Response() == Services::EShowAdResponse::FailedToShow) {
        handle.TransactionStatus = ETransactionStatus::Failed;
        handle.FailReason = ETransactionFailReason::RewardedVideoError;
        co_return;
    }
    // Shared with the handler: the context may outlive this routine.
    auto done = std::make_shared<bool>(false);
    auto result = std::make_shared<bool>(false);
    context->Completed += [done, result](bool success) {
        *done = true;
        *result = success;
    };
    // Looks at the flag once a frame; the status stays Processing until the ad reports.
    while (!*done)
        co_await Engine::NextFrame();
    if (*result) {
        handle.TransactionStatus = ETransactionStatus::Succeed;
    } else {
        handle.TransactionStatus = ETransactionStatus::Failed;
        handle.FailReason = ETransactionFailReason::RewardedVideoError;
    }
}

} // namespace Career
