/*
 * Checks that a payment made through a handle ends in a later frame, once, with the right status
 * and balances. Gold and premium prices are taken from a wallet over an in-memory save, while a
 * rewarded video price depends on a scripted ad that the test finishes itself. Pay starts a
 * transaction and attaches the counting callback, and Step runs the frames in which the manager
 * completes it.
 */
#include "career/wallet/TransactionManager.h"

#include "career/wallet/WalletService.h"
#include "core/signals/GameSignals.h"
#include "engine/core/Exceptions.h"
#include "engine/signals/SignalBus.h"
#include "services/ads/IAdsManager.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/MemoryPersistentManager.h"
#include "tests/support/ScriptedAds.h"

#include <gtest/gtest.h>

namespace {

using Career::ECurrencyType;
using Career::ETransactionFailReason;
using Career::ETransactionStatus;
using Services::EShowAdResponse;

using Engine::Testing::ScriptedAds;

class TransactionManagerTest : public Engine::Testing::FrameDriver {
protected:
    TransactionManagerTest()
    {
        bus.DeclareSignal<Core::Signals::CurrencyChangedSignal>();
        bus.DeclareSignal<Core::Signals::TransactionFailedSignal>();
        // 100 gold and 10 premium; the prices and expected balances in the tests below are worked
        // out from these.
        persistent.State->Wallet = {100, 10};
        manager = Create("Transactions")->AddComponent<Career::TransactionManager>();
        manager->Construct(wallet, ads);
    }

    // Attaches OnCompleted right after the call, as callers do, and counts its calls.
    std::shared_ptr<Career::TransactionHandle> Pay(Career::PriceInfo price)
    {
        auto handle = manager->MakeTransaction(price);
        EXPECT_EQ(calls, 0) << "completed inside MakeTransaction";
        // Attached only after MakeTransaction has returned, which is why completion has to wait
        // for a later frame: a handle that finished inside the call would find no callback to run.
        handle->OnCompleted = [this](Career::TransactionHandle&) { ++calls; };
        return handle;
    }

    Engine::Testing::MemoryPersistentManager persistent;
    Engine::SignalBus bus;
    Career::WalletService wallet{persistent, bus};
    ScriptedAds ads;
    Career::TransactionManager* manager = nullptr;
    // Shared by all handles of a test, so with two transactions it counts both.
    int calls = 0;
};

struct WalletCase {
    const char* name;
    Career::PriceInfo price;
    ETransactionStatus status;
    int goldAfter, premiumAfter;
};

class TransactionWallet : public TransactionManagerTest, public ::testing::WithParamInterface<WalletCase> {};

TEST_P(TransactionWallet, CompletesOnceInALaterFrame)
{
    const WalletCase& c = GetParam();
    auto handle = Pay(c.price);
    // More frames than a wallet payment needs, so that a second completion would show up in calls.
    Step(5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(handle->TransactionStatus, c.status);
    if (c.status == ETransactionStatus::Failed) {
        EXPECT_EQ(handle->FailReason, ETransactionFailReason::NotEnoughCurrency);
    }
    EXPECT_EQ(wallet.Gold(), c.goldAfter);
    EXPECT_EQ(wallet.Premium(), c.premiumAfter);
    EXPECT_EQ(ads.requests, 0);
}

// The cases sit on the limits: 10 premium out of 10 succeeds and leaves 0, while 101 gold against
// 100 fails by one and takes nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, TransactionWallet,
    ::testing::Values(WalletCase{"Gold", {ECurrencyType::Gold, 60}, ETransactionStatus::Succeed, 40, 10},
                      WalletCase{"Premium", {ECurrencyType::Premium, 10}, ETransactionStatus::Succeed, 100, 0},
                      WalletCase{"GoldShort", {ECurrencyType::Gold, 101}, ETransactionStatus::Failed, 100, 10},
                      WalletCase{"PremiumShort", {ECurrencyType::Premium, 11}, ETransactionStatus::Failed, 100, 10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransactionManagerTest, RewardedVideoSucceedsWhenTheAdPaysAndCostsNothing)
{
    // The price of 500 is more than the 100 gold in the wallet, yet the payment succeeds, because
    // the amount plays no part when an ad pays.
    auto handle = Pay({ECurrencyType::RewardedVideo, 500});
    Step(3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(handle->TransactionStatus, ETransactionStatus::Processing);
    ads.last->Finish(EShowAdResponse::Completed, true);
    Step(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(handle->TransactionStatus, ETransactionStatus::Succeed);
    EXPECT_EQ(wallet.Gold(), 100);
    EXPECT_EQ(wallet.Premium(), 10);
}

TEST_F(TransactionManagerTest, RewardedVideoWithoutRewardFails)
{
    auto handle = Pay({ECurrencyType::RewardedVideo, 0});
    // Lets the manager ask for the ad first; ads.last is used right after.
    Step();
    // The ad was shown to its end but granted no reward, and the reward flag decides.
    ads.last->Finish(EShowAdResponse::Completed, false);
    Step(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(handle->TransactionStatus, ETransactionStatus::Failed);
    EXPECT_EQ(handle->FailReason, ETransactionFailReason::RewardedVideoError);
}

TEST_F(TransactionManagerTest, AdThatCannotShowFailsInTheNextFrame)
{
    // Set before Pay, since the refusal comes as the answer to the request. No Finish follows, so
    // the failure must come from that answer alone.
    ads.response = EShowAdResponse::FailedToShow;
    auto handle = Pay({ECurrencyType::RewardedVideo, 0});
    Step(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(handle->TransactionStatus, ETransactionStatus::Failed);
    EXPECT_EQ(handle->FailReason, ETransactionFailReason::RewardedVideoError);
}

TEST_F(TransactionManagerTest, TransactionsInFlightEndIndependently)
{
    auto video = Pay({ECurrencyType::RewardedVideo, 0});
    auto gold = Pay({ECurrencyType::Gold, 1});
    Step(2);
    // Only the gold payment has ended; the video that was started earlier does not hold it up.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(gold->TransactionStatus, ETransactionStatus::Succeed);
    EXPECT_EQ(video->TransactionStatus, ETransactionStatus::Processing);
    ads.last->Finish(EShowAdResponse::Completed, true);
    Step(2);
    EXPECT_EQ(calls, 2);
}

TEST_F(TransactionManagerTest, UnknownCurrencyIsRefusedBeforePaying)
{
    // Thrown by the call itself, so the caller gets no handle and no failed status to look at.
    EXPECT_THROW(manager->MakeTransaction({static_cast<ECurrencyType>(7), 1}), Engine::NotSupportedException);
    EXPECT_EQ(wallet.Gold(), 100);
}

} // namespace
