/*
 * Drives a car dealer through its draws, purchases and paid rerolls in a small test world with a
 * fixed clock. Initialize draws the offers, and Refresh replaces them once the interval has run
 * out. A purchase takes the price through the scripted transactions, whose answers are held until
 * CompleteAll, and then parks a copy of the offer. That gap between payment and answer lets a test
 * start a second purchase before the first one is finished. Wallet, parking and saved dealer state
 * are shared through world.
 */
#include "career/dealer/CarDealerSettings.h"
#include "career/dealer/CarDealerState.h"
#include "career/dealer/CarDealerSystem.h"
#include "career/jobs/GameJob.h"
#include "career/parking/ParkingSystem.h"
#include "core/catalogues/CarsCollection.h"
#include "core/catalogues/PredefinedCarPaintColors.h"
#include "core/signals/GameSignals.h"
#include "engine/core/FixedClock.h"
#include "tests/career/CareerTestWorld.h"
#include "tests/career/ParkingRig.h"
#include "tests/career/ScriptedTransactions.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

using namespace Career;
using CareerTesting::Car;

class CarDealerSystemTest : public Engine::Testing::FrameDriver {
protected:
    CarDealerSystemTest()
    {
        // Shares tier 3 with t3_a, so a draw that ignored ExcludeFromDealer could pick it.
        Cars::CarInfo hidden = Car("t3_hidden", 3);
        hidden.ExcludeFromDealer = true;
        cars = Core::Catalogues::CarsCollection({{Car("t1_a", 1), Car("t1_b", 1), Car("t2_a", 2), Car("t3_a", 3), hidden}});
        colors = Core::Catalogues::PredefinedCarPaintColors({{Engine::Color::red(), Engine::Color::blue()}});
        // The dealer is handed plain pointers to fixture members, which are declared before it and
        // so are destroyed after it.
        CarDealerSystem::Collaborators c;
        c.Persistent = &world.Persistent;
        c.Colors = &colors;
        c.Cars = &cars;
        c.Settings = &settings;
        c.Transactions = &transactions;
        c.Wallet = &world.Wallet;
        c.Parking = &parking;
        c.Analytics = &world.Analytics;
        c.SignalBus = &world.Bus;
        dealer.Construct(c);
        rerolled = world.Bus.Subscribe<Core::Signals::CarDealerRerolledSignal>([this] { ++rerolls; });
    }
    CarDealerState& State() { return *world.Persistent.State->CarDealer; }
    int& Premium() { return world.Persistent.State->Wallet.Premium; }
    // Runs one purchase to its end and returns the answer, or an empty optional if the callback
    // never ran. It serves both kinds of refusal: those given inside dealer.Buy, and those that
    // arrive with CompleteAll. The callback writes to a local, so it has to run before this method
    // returns.
    std::optional<BuyCarResult> Buy(int offer)
    {
        std::optional<BuyCarResult> result;
        dealer.Buy(dealer.GetAvailableGameJobs()[static_cast<std::size_t>(offer)], [&](BuyCarResult r) { result = r; });
        transactions.CompleteAll();
        return result;
    }

    Engine::FixedClock clock{Engine::DateTime(2026, 3, 1, 9, 0, 0, Engine::DateTimeKind::Utc)};
    CareerTesting::CareerTestWorld world;
    Core::Catalogues::CarsCollection cars;
    Core::Catalogues::PredefinedCarPaintColors colors;
    CarDealerSettings settings;
    CareerTesting::ScriptedTransactions transactions{world.Wallet};
    CareerTesting::ParkingRig rig{world};
    ParkingSystem& parking = rig.parking;
    CarDealerSystem dealer;
    int rerolls = 0;
    // Declared last so that it is destroyed first, while world.Bus still exists.
    Engine::Subscription rerolled;
};

TEST_F(CarDealerSystemTest, TheFirstStartDrawsOneCarOfEachTierAtItsPrice)
{
    dealer.Initialize();
    const auto offers = dealer.GetAvailableGameJobs();
    ASSERT_EQ(offers.size(), 3u);
    // Tier and premium price in the order of the offers: 25 more for each tier.
    const std::pair<int, int> expected[] = {{1, 25}, {2, 50}, {3, 75}};
    for (std::size_t i = 0; i < 3; ++i) {
        // Tier 1 has two candidates and the draw is free to take either, so the tier is compared
        // and not the car id.
        const Cars::CarInfo* car = cars.Get(offers[i]->Car.Id);
        ASSERT_NE(car, nullptr);
        EXPECT_EQ(car->Tier, expected[i].first);
        EXPECT_FALSE(car->ExcludeFromDealer);
        EXPECT_EQ(offers[i]->PricePremium, expected[i].second);
        EXPECT_EQ(offers[i]->PriceType, EJobPriceType::Premium);
        EXPECT_EQ(offers[i]->PriceGold, 0);
        EXPECT_TRUE(offers[i]->IsActive && offers[i]->IsRandomGenerated && offers[i]->Tuning.Enable);
        EXPECT_EQ(offers[i]->GetActiveTasks().size(), 1u) << "tuning only";
    }
    EXPECT_EQ(State().LastRerollTicks, Engine::Clock::Now().Ticks());
    // The first draw raises the reroll signal too, which is why later counts start from 1.
    EXPECT_EQ(rerolls, 1);
    EXPECT_EQ(dealer.AvailableCarsToBuy(), 3);
}

TEST_F(CarDealerSystemTest, TheDailyDrawFollowsTheLocalClock)
{
    dealer.Initialize();
    const auto first = dealer.GetAvailableGameJobs();
    clock.AdvanceSeconds(86400 - 1);
    dealer.Refresh();
    EXPECT_EQ(dealer.GetAvailableGameJobs(), first) << "not due yet";
    EXPECT_GT(dealer.TimeLeftToReroll(), Engine::TimeSpan::Zero());
    // One tick short of the interval is not due; the interval itself is.
    State().LastRerollTicks = Engine::Clock::Now().Ticks() - Engine::TimeSpan::FromSeconds(86400).Ticks() + 1;
    dealer.Refresh();
    EXPECT_EQ(dealer.GetAvailableGameJobs(), first);
    // One tick further back makes the elapsed time exactly 86400 s.
    State().LastRerollTicks -= 1;
    dealer.Refresh();
    // Tiers 2 and 3 have a single candidate, so a redraw can bring the same cars. The comparison
    // relies on the jobs being new objects, not on different cars.
    EXPECT_NE(dealer.GetAvailableGameJobs(), first);
    EXPECT_EQ(rerolls, 2);
    // More than two intervals pass without a Refresh, so the plain difference would be below zero.
    clock.AdvanceSeconds(200000);
    EXPECT_EQ(dealer.TimeLeftToReroll(), Engine::TimeSpan::Zero()) << "never negative";
}

TEST_F(CarDealerSystemTest, BuyingAnOfferParksACopyOfItsOwn)
{
    dealer.Initialize();
    // Offer 1 is the tier 2 car at 50, which leaves 60 - 50 = 10.
    Premium() = 60;
    const auto offer = dealer.GetAvailableGameJobs()[1];
    const auto bought = Buy(1);
    ASSERT_TRUE(bought);
    EXPECT_EQ(bought->TransactionResult, ETransactionResult::Purchased);
    EXPECT_EQ(Premium(), 10);
    ASSERT_NE(bought->GameJob, nullptr);
    // The parked job is a separate object with its own Guid but the same car, so it can be looked
    // up in the parking without being confused with the offer.
    EXPECT_NE(bought->GameJob, offer);
    EXPECT_NE(bought->GameJob->Guid, offer->Guid);
    EXPECT_EQ(bought->GameJob->Car.Id, offer->Car.Id);
    EXPECT_TRUE(bought->GameJob->IsActive && bought->GameJob->Tuning.Enable);
    EXPECT_EQ(parking.GetGameJob(bought->GameJob->Guid), bought->GameJob);
    // A sold offer stays in the list and is just switched off: three offers remain, two of them
    // can be bought.
    EXPECT_FALSE(offer->IsActive);
    EXPECT_EQ(dealer.AvailableCarsToBuy(), 2);
    EXPECT_EQ(dealer.GetAvailableGameJobs().size(), 3u);
    EXPECT_NE(std::ranges::find(world.Sdk.Events, "Car_Purchase_Premium"), world.Sdk.Events.end());
}

TEST_F(CarDealerSystemTest, PurchasesThatCannotBePaidOrParkedChargeNothing)
{
    dealer.Initialize();
    // One short of the 75 that the tier 3 offer costs.
    Premium() = 74;
    auto refused = Buy(2);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->TransactionResult, ETransactionResult::NotEnoughCurrency);
    EXPECT_EQ(refused->GameJob, nullptr);
    EXPECT_EQ(Premium(), 74);
    EXPECT_TRUE(dealer.GetAvailableGameJobs()[2]->IsActive);

    // The one slot taken: refused before any payment.
    Premium() = 500;
    // Takes 25 and leaves 475, so the next refusal cannot come from a lack of currency.
    ASSERT_EQ(Buy(0)->TransactionResult, ETransactionResult::Purchased);
    const int premium = Premium();
    // Emptied so that a payment request made by the next purchase would show up.
    transactions.Asked.clear();
    auto full = Buy(1);
    EXPECT_EQ(full->TransactionResult, ETransactionResult::NoParkingSlots);
    EXPECT_TRUE(transactions.Asked.empty()) << "nothing charged";
    EXPECT_EQ(Premium(), premium);
}

TEST_F(CarDealerSystemTest, TwoPurchasesPaidAgainstOneFreeSlotParkOneAndRefundTheOther)
{
    dealer.Initialize();
    Premium() = 200;
    const auto offers = dealer.GetAvailableGameJobs();
    std::vector<BuyCarResult> results;
    // Both purchases start before CompleteAll, so each finds the slot free and is charged: 200 -
    // 25 - 75 = 100.
    dealer.Buy(offers[0], [&](BuyCarResult r) { results.push_back(r); });
    dealer.Buy(offers[2], [&](BuyCarResult r) { results.push_back(r); });
    EXPECT_EQ(Premium(), 100) << "both were paid while the slot was free";
    // The answers arrive now. The first purchase takes the slot, the second finds none and gets
    // its 75 back, which gives 175.
    transactions.CompleteAll();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].TransactionResult, ETransactionResult::Purchased);
    EXPECT_EQ(results[1].TransactionResult, ETransactionResult::NoParkingSlots);
    EXPECT_EQ(results[1].GameJob, nullptr);
    EXPECT_EQ(Premium(), 175) << "the second purchase was refunded";
    EXPECT_TRUE(offers[2]->IsActive) << "and its offer is still for sale";
    EXPECT_EQ(parking.GetActiveJobs().size(), 1u);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Warning, "Car dealer: no parking slot left for " + offers[2]->Car.Id +
                                                               " when its payment completed; refunded"));
}

TEST_F(CarDealerSystemTest, APaidRerollDrawsAtOnceAndRestartsTheInterval)
{
    dealer.Initialize();
    const auto first = dealer.GetAvailableGameJobs();
    std::optional<bool> paid;
    // One short of the reroll price of 500, so the callback must report false and the offers must
    // stay.
    Premium() = 499;
    dealer.BuyReroll([&](bool p) { paid = p; });
    transactions.CompleteAll();
    EXPECT_EQ(paid, false);
    EXPECT_EQ(dealer.GetAvailableGameJobs(), first);
    EXPECT_EQ(Premium(), 499);

    // Moves away from the time of the first draw. Without this hour, an interval still counted
    // from that draw would end at the same moment as a restarted one, and the last check could not
    // tell them apart.
    clock.AdvanceSeconds(3600);
    Premium() = 500;
    dealer.BuyReroll([&](bool p) { paid = p; });
    transactions.CompleteAll();
    EXPECT_EQ(paid, true);
    EXPECT_EQ(Premium(), 0);
    EXPECT_NE(dealer.GetAvailableGameJobs(), first);
    EXPECT_EQ(dealer.GetNextRerollDateTime().Ticks(), Engine::Clock::Now().AddSeconds(86400).Ticks());
}

} // namespace
