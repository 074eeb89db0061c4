/*
 * Covers parts packs from purchase to opening: which parts a pack draws, how they reach the
 * inventory, and how pack counts and the wallet change. The fixture builds real inventory and
 * parking systems over one test save, and replaces the opening screen with a callback that stores
 * its arguments. Draws go to parked cars first and are then filled up from a pool limited by
 * rarity and car tier. As in the jobs tests, the order of random draws is checked by replaying a
 * seed.
 */
#include "career/inventory/CarPartsInventorySystem.h"
#include "career/jobs/GameJob.h"
#include "career/packs/PartsPackSystem.h"
#include "career/packs/PartsPacksState.h"
#include "career/parking/ParkingSettings.h"
#include "career/parking/ParkingState.h"
#include "career/parking/ParkingSystem.h"
#include "core/signals/GameSignals.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "tests/career/CareerFakes.h"
#include "tests/career/CareerTestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Cars::ERarity;
using CareerTesting::Part;

class PartsPackSystemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::Random::InitState(3);
        // Rare parts: one for each tier-1 car, one fitting any car, one for the tier-2 car.
        carParts.Parts = {Part("a_hood", 0, "car_a", ERarity::Rare, 2), Part("b_hood", 0, "car_b", ERarity::Rare, 3),
                          Part("any_wing", 1, "", ERarity::Rare, 1), Part("c_hood", 0, "car_c", ERarity::Rare, 6),
                          Part("a_common", 0, "car_a", ERarity::Common, 1)};
        inventory.Construct(world.Persistent, &carParts);
        // Installed before the parking system is constructed and initialised, since that system
        // works on this state.
        world.Persistent.State->Parking = std::make_shared<Career::ParkingState>();
        Career::ParkingSystem::Collaborators p;
        p.Persistent = &world.Persistent;
        p.Settings = &parkingSettings;
        parking.Construct(p);
        parking.Initialize();

        Career::PartsPackSystem::Collaborators c;
        c.Persistent = &world.Persistent;
        c.Wallet = &world.Wallet;
        c.Cars = &cars;
        c.CarParts = &carParts;
        // Stands in for the opening screen. It holds on to the completion callback instead of
        // calling it, so a test decides when the opening ends.
        c.Opening = [this](ERarity rarity, const std::vector<Career::CarPartEntry>& parts, std::function<void()> done) {
            openedRarities.push_back(rarity);
            openedParts = parts;
            finishOpening = std::move(done);
        };
        c.SignalBus = &world.Bus;
        c.Inventory = &inventory;
        c.Analytics = &world.Analytics;
        c.Parking = &parking;
        packs.Construct(std::move(c));
        updates = world.Bus.Subscribe<Core::Signals::PartsPackUpdateSignal>([this] { signals.push_back("update"); });
        opens = world.Bus.Subscribe<Core::Signals::PartsPackOpenSignal>(
            [this](const Core::Signals::PartsPackOpenSignal& s) { signals.push_back("open " + std::to_string(int(s.Pack))); });
    }

    // Parks a car by way of an active job that names it; the order of calls is the order in which
    // parked cars receive parts.
    void Park(const std::string& carId)
    {
        auto job = std::make_shared<Career::GameJob>();
        job->IsActive = true;
        job->Car.Id = carId;
        parking.ForceInsertCar(job);
    }
    static std::vector<std::string> Ids(const std::vector<Career::CarPartEntry>& parts)
    {
        std::vector<std::string> ids;
        for (const auto& part : parts) ids.push_back(part.PartId);
        return ids;
    }

    CareerTesting::CareerTestWorld world;
    CareerTesting::TableCarParts carParts;
    // Two cars of tier 1 and one of tier 2. Without auction state the player is at tier 1, which
    // keeps parts for car_c out of the pool.
    Core::Catalogues::CarsCollection cars{
        {{CareerTesting::Car("car_a", 1), CareerTesting::Car("car_b", 1), CareerTesting::Car("car_c", 2)}}};
    Career::CarPartsInventorySystem inventory;
    Career::ParkingSettings parkingSettings;
    Career::ParkingSystem parking;
    Career::PartsPackSystem packs;
    std::vector<ERarity> openedRarities;
    std::vector<Career::CarPartEntry> openedParts;
    std::function<void()> finishOpening;
    std::vector<std::string> signals;
    Engine::Subscription updates;
    Engine::Subscription opens;
};

// Each parked car has one rare part made for it, so the first two results are certain and follow
// parking order. The wing that fits any car does not count as a car's own part, or these checks
// would depend on the draw.
TEST_F(PartsPackSystemTest, ParkedCarsGetAPartEachBeforeTheFillUp)
{
    Park("car_b");
    Park("car_a");
    const auto parts = packs.DrawParts(ERarity::Rare);
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts[0].PartId, "b_hood");
    EXPECT_EQ(parts[1].PartId, "a_hood");
    // What a tier 1 player can get: c_hood needs tier 2 and a_common has the wrong rarity.
    const std::vector<std::string> pool{"a_hood", "b_hood", "any_wing"};
    for (const auto& id : Ids(parts)) EXPECT_NE(std::ranges::find(pool, id), pool.end()) << id;
}

// A car above the tier is passed over without using up a place, so car_a's part comes first
// although car_c was parked earlier.
TEST_F(PartsPackSystemTest, ParkedCarAboveTheTierGetsNoPartOfItsOwn)
{
    Park("car_c");
    Park("car_a");
    const auto parts = packs.DrawParts(ERarity::Rare);
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts[0].PartId, "a_hood");
    for (const auto& id : Ids(parts)) EXPECT_NE(id, "c_hood");
}

TEST_F(PartsPackSystemTest, DrawOrderIsParkedCarsThenCategoryThenPart)
{
    Park("car_a");
    const std::vector<std::string> pool{"a_hood", "b_hood", "any_wing"};
    // Indexed by category number; the rare tier 1 parts fall into categories 0 and 1.
    const std::vector<std::vector<std::string>> ofCategory{{"a_hood", "b_hood"}, {"any_wing"}};
    for (const int seed : {1, 42, 808}) {
        Engine::Random::InitState(seed);
        const auto parts = Ids(packs.DrawParts(ERarity::Rare));

        // The parked car's one candidate still costs a draw; each fill-up part draws its
        // category first, then a part of it or, for a category the pool lacks, of the pool.
        Engine::Random::InitState(seed);
        // The upper bound is exclusive, so this can pick nothing but a_hood. The call is there to
        // keep the replay in step with the system.
        std::vector<std::string> expected{ofCategory[0][static_cast<std::size_t>(Engine::Random::Range(0, 1))]};
        while (expected.size() < 4) {
            // The category is drawn from all categories, including those without parts. Category 0
            // then picks from two parts, category 1 from one, and any other from the whole pool of
            // three.
            const int category = Engine::Random::Range(0, Career::CarPartCategoriesCount);
            const auto& from = category < 2 ? ofCategory[static_cast<std::size_t>(category)] : pool;
            expected.push_back(from[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(from.size())))]);
        }
        EXPECT_EQ(parts, expected) << "seed " << seed;
    }
}

// A rare pack holds four parts and a common one three. Parts may repeat: the single common part
// fills all three places. A rarity with no parts gives an empty result rather than an error.
TEST_F(PartsPackSystemTest, WithoutParkedCarsEveryPartComesFromTheFillUp)
{
    const auto parts = packs.DrawParts(ERarity::Legendary);
    EXPECT_TRUE(parts.empty()); // no legendary part at all
    const auto rare = packs.DrawParts(ERarity::Rare);
    EXPECT_EQ(rare.size(), 4u);
    const auto common = packs.DrawParts(ERarity::Common);
    EXPECT_EQ(Ids(common), (std::vector<std::string>{"a_common", "a_common", "a_common"}));
}

TEST_F(PartsPackSystemTest, OpeningTheLastPackStocksThePartsAndEmptiesTheCount)
{
    packs.AddPacks(ERarity::Rare, 1);
    // Drops whatever adding the pack sent, so that just the signals of the opening are compared.
    signals.clear();
    bool done = false;
    EXPECT_TRUE(packs.OpenPack(ERarity::Rare, [&] { done = true; }));
    EXPECT_EQ(packs.GetPacksCount(ERarity::Rare), 0);
    EXPECT_EQ(openedRarities, std::vector<ERarity>{ERarity::Rare});
    int stocked = 0;
    // Sums amounts instead of counting lines, because a pack can hold the same part more than
    // once.
    for (const auto& line : inventory.GetAllItems()) stocked += line.Amount;
    EXPECT_EQ(stocked, 4);
    EXPECT_EQ(openedParts.size(), 4u);
    // The count update goes out before the open signal, whose number is the rarity's enum value.
    EXPECT_EQ(signals, (std::vector<std::string>{"update", "open 1"}));
    // Parts are stocked and the pack is spent before the screen finishes; the caller's callback
    // alone waits for finishOpening.
    EXPECT_FALSE(done);
    finishOpening();
    EXPECT_TRUE(done);
    EXPECT_FALSE(packs.OpenPack(ERarity::Rare, {}));
}

// The draw has to succeed before a pack is taken. With no legendary parts the count stays at 1,
// nothing is stocked, and the stars range falls back to 0 and 0.
TEST_F(PartsPackSystemTest, EmptyPoolKeepsThePackAndLogs)
{
    Engine::LogCapture log;
    packs.AddPacks(ERarity::Legendary, 1);
    EXPECT_FALSE(packs.OpenPack(ERarity::Legendary, {}));
    EXPECT_EQ(packs.GetPacksCount(ERarity::Legendary), 1);
    EXPECT_TRUE(inventory.GetAllItems().empty());
    EXPECT_TRUE(CareerTesting::LoggedError(log, "Legendary"));
    EXPECT_EQ(packs.GetPackStarsRange(ERarity::Legendary), std::make_pair(0, 0));
}

TEST_F(PartsPackSystemTest, NegativeCountsAreRefused)
{
    packs.AddPacks(ERarity::Common, 2);
    try {
        // Must throw before touching the count, which is still 2 afterwards.
        packs.AddPacks(ERarity::Common, -1);
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Cannot add negative number");
    }
    EXPECT_EQ(packs.GetPacksCount(ERarity::Common), 2);
    // A broken save with a negative count opens nothing.
    world.Persistent.State->PartsPacks->RarePacksCount = -4;
    // A count of -4 has to be treated as having no packs, so a test for "not zero" would be wrong
    // here.
    EXPECT_FALSE(packs.OpenPack(ERarity::Rare, {}));
    EXPECT_FALSE(packs.Consume(ERarity::Rare));
    // The total is a plain sum with no clamping: 2 common and -4 rare give -2.
    EXPECT_EQ(packs.GetTotalPacksCount(), -2);
}

// Consume lowers the count and reports whether there was a pack to take; the second call finds
// none. The inventory stays empty.
TEST_F(PartsPackSystemTest, ConsumeTakesAPackWithoutDrawing)
{
    packs.AddPacks(ERarity::Common, 1);
    EXPECT_TRUE(packs.Consume(ERarity::Common));
    EXPECT_FALSE(packs.Consume(ERarity::Common));
    EXPECT_TRUE(inventory.GetAllItems().empty());
}

// Common packs are not for sale and throw. A purchase the wallet cannot cover does nothing: no
// pack, no exception and no analytics event. The 70 premium then pays for one rare and one
// legendary pack exactly. Analytics reports the legendary one as VIP, so that name must not be
// derived from the enum.
TEST_F(PartsPackSystemTest, BuyingChargesPremiumAndReports)
{
    EXPECT_THROW(packs.Buy(ERarity::Common), Engine::NotImplementedException);
    packs.Buy(ERarity::Rare);
    EXPECT_EQ(packs.GetPacksCount(ERarity::Rare), 0);
    world.Persistent.State->Wallet.Premium = 70;
    packs.Buy(ERarity::Rare);
    packs.Buy(ERarity::Legendary);
    EXPECT_EQ(packs.GetPacksCount(ERarity::Rare), 1);
    EXPECT_EQ(packs.GetPacksCount(ERarity::Legendary), 1);
    EXPECT_EQ(world.Persistent.State->Wallet.Premium, 0);
    EXPECT_EQ(world.Sdk.Events, (std::vector<std::string>{"PartsPackBought_Rare", "PartsPackBought_VIP"}));
}

// At tier 1 the rare parts have 2, 3 and 1 stars, giving 1 to 3. Index 1 means tier 2, which lets
// in c_hood with 6 stars and raises the upper end.
TEST_F(PartsPackSystemTest, StarsRangeGrowsWithTheCarTier)
{
    EXPECT_EQ(packs.GetPackStarsRange(ERarity::Rare), std::make_pair(1, 3));
    world.Persistent.State->Auctions = std::make_shared<Career::AuctionsState>();
    world.Persistent.State->Auctions->CurrentActionHouse = 1;
    EXPECT_EQ(packs.GetPackStarsRange(ERarity::Rare), std::make_pair(1, 6));
}

// Taking from an empty count leaves it at zero. A rarity outside the enum throws on both paths,
// but with different exception types for reading and adding.
TEST(PartsPacksStateTest, CountsByRarity)
{
    Career::PartsPacksState state;
    state.AddPacks(ERarity::Legendary, 3);
    state.TakeOne(ERarity::Legendary);
    EXPECT_EQ(state.GetPacksCount(ERarity::Legendary), 2);
    state.TakeOne(ERarity::Common);
    EXPECT_EQ(state.GetPacksCount(ERarity::Common), 0);
    EXPECT_THROW(state.GetPacksCount(static_cast<ERarity>(5)), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(state.AddPacks(static_cast<ERarity>(5), 1), Engine::NotImplementedException);
}

} // namespace
