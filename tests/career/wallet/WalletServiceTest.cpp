/*
 * Checks the wallet's arithmetic together with its side effects: the change and failure signals on
 * the bus and the dirty marks on the save. WalletFixture records both signals over an in-memory
 * save, so a test can compare balances, signals and marks after each call. The last test covers
 * the scaling of prices, which needs no wallet.
 */
#include "career/wallet/WalletService.h"

#include "core/signals/GameSignals.h"
#include "engine/core/Exceptions.h"
#include "engine/signals/SignalBus.h"
#include "tests/support/MemoryPersistentManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Career::ECurrencyType;
using Core::Signals::CurrencyChangedSignal;
using Core::Signals::TransactionFailedSignal;

struct WalletFixture {
    Engine::Testing::MemoryPersistentManager persistent;
    Engine::SignalBus bus;
    // Built from the two members above it, so it has to stay declared after them.
    Career::WalletService wallet{persistent, bus};
    std::vector<CurrencyChangedSignal> changes;
    std::vector<TransactionFailedSignal> failures;

    WalletFixture(int gold, int premium)
    {
        bus.DeclareSignal<CurrencyChangedSignal>();
        bus.DeclareSignal<TransactionFailedSignal>();
        bus.Subscribe<CurrencyChangedSignal>([this](const CurrencyChangedSignal& s) { changes.push_back(s); });
        bus.Subscribe<TransactionFailedSignal>([this](const TransactionFailedSignal& s) { failures.push_back(s); });
        // Set directly in the state and not through the wallet, so the starting balances leave no
        // signal or dirty mark behind.
        persistent.State->Wallet = {gold, premium};
    }
};

struct PaymentCase {
    const char* name;
    int gold, premium;         // balances
    int payGold, payPremium;   // asked for
    bool paid;
    int goldAfter, premiumAfter;
    // One signal for each currency whose balance moves, but a single dirty mark for the whole
    // payment.
    int changeSignals;
    int dirtyMarks;
};

class WalletPayment : public ::testing::TestWithParam<PaymentCase> {};

TEST_P(WalletPayment, PaysWholeOrNothing)
{
    const PaymentCase& c = GetParam();
    WalletFixture f(c.gold, c.premium);
    EXPECT_EQ(f.wallet.MakeTransaction(c.payGold, c.payPremium), c.paid);
    EXPECT_EQ(f.wallet.Gold(), c.goldAfter);
    EXPECT_EQ(f.wallet.Premium(), c.premiumAfter);
    EXPECT_EQ(static_cast<int>(f.changes.size()), c.changeSignals);
    EXPECT_EQ(f.persistent.DirtyCount, c.dirtyMarks);
    if (c.paid) {
        EXPECT_TRUE(f.failures.empty());
    } else {
        ASSERT_EQ(f.failures.size(), 1u);
        // The failure signal carries the full price asked for, not the amount that is lacking.
        EXPECT_EQ(f.failures[0].RequiredGold, c.payGold);
        EXPECT_EQ(f.failures[0].RequiredPremium, c.payPremium);
    }
}

// In PremiumShort the 50 gold would cover the 40 asked, but 10 premium does not cover 20, so the
// gold stays at 50 too. Asking for nothing succeeds even on an empty wallet, without a signal or a
// mark.
INSTANTIATE_TEST_SUITE_P(
    Table, WalletPayment,
    ::testing::Values(PaymentCase{"NothingAskedOnEmptyWallet", 0, 0, 0, 0, true, 0, 0, 0, 0},
                      PaymentCase{"ExactBalances", 40, 20, 40, 20, true, 0, 0, 2, 1},
                      PaymentCase{"GoldOnlyFiresOneSignal", 50, 10, 30, 0, true, 20, 10, 1, 1},
                      PaymentCase{"PremiumShort", 50, 10, 40, 20, false, 50, 10, 0, 0},
                      PaymentCase{"GoldShort", 39, 20, 40, 20, false, 39, 20, 0, 0},
                      PaymentCase{"PremiumOnly", 0, 5, 0, 5, true, 0, 0, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WalletService, ChangeSignalCarriesCurrencyAndBothBalances)
{
    WalletFixture f(50, 10);
    ASSERT_TRUE(f.wallet.MakeTransaction(30, 4));
    // Gold is announced first: 50 - 30 = 20, then premium with 10 - 4 = 6.
    ASSERT_EQ(f.changes.size(), 2u);
    EXPECT_EQ(f.changes[0].CurrencyType, ECurrencyType::Gold);
    EXPECT_EQ(f.changes[0].OldValue, 50);
    EXPECT_EQ(f.changes[0].NewValue, 20);
    EXPECT_EQ(f.changes[1].CurrencyType, ECurrencyType::Premium);
    EXPECT_EQ(f.changes[1].OldValue, 10);
    EXPECT_EQ(f.changes[1].NewValue, 6);
}

TEST(WalletService, GivingNothingOrLessChangesNothing)
{
    WalletFixture f(7, 3);
    // The return value is the balance after the call, so a refused gift gives back the unchanged
    // 7.
    EXPECT_EQ(f.wallet.GiveGold(0), 7);
    EXPECT_EQ(f.wallet.GiveGold(-5), 7);
    EXPECT_EQ(f.wallet.GivePremium(-1), 3);
    EXPECT_TRUE(f.changes.empty());
    EXPECT_EQ(f.persistent.DirtyCount, 0);

    EXPECT_EQ(f.wallet.GiveGold(5), 12);
    f.wallet.Give({ECurrencyType::Premium, 2});
    EXPECT_EQ(f.wallet.Premium(), 5);
    ASSERT_EQ(f.changes.size(), 2u);
    EXPECT_EQ(f.changes[1].CurrencyType, ECurrencyType::Premium);
    // One mark for each of the two gifts that changed something.
    EXPECT_EQ(f.persistent.DirtyCount, 2);
    // A rewarded video has no balance to add to, so giving one is an error and not a silent no-op.
    EXPECT_THROW(f.wallet.Give({ECurrencyType::RewardedVideo, 1}), Engine::ArgumentOutOfRangeException);
}

TEST(PriceInfo, ScalingTruncatesTowardZeroInSinglePrecision)
{
    // 7 * 1.5 is 10.5 and becomes 10.
    EXPECT_EQ((Career::PriceInfo{ECurrencyType::Gold, 7} * 1.5f), (Career::PriceInfo{ECurrencyType::Gold, 10}));
    EXPECT_EQ((Career::PriceInfo{ECurrencyType::Premium, 3} * 0.5f), (Career::PriceInfo{ECurrencyType::Premium, 1}));
    // -1.5 becomes -1; rounding down would give -2.
    EXPECT_EQ((Career::PriceInfo{ECurrencyType::Gold, -3} * 0.5f).Value, -1);
}

} // namespace
