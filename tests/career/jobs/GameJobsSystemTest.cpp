/*
 * Exercises three things: how the jobs system fills the world map, how it tracks the current job,
 * and how the rewards resolver builds reward lines. The map cases run the system on a fixed clock,
 * with generators that record what they are asked for and a save state held in the test world.
 * Where tiers or the placement seed are random, a case seeds the generator, runs a refresh,
 * reseeds with the same value and repeats the draws by hand. The number and order of random draws
 * are therefore part of the tested behaviour, and so is the count of save requests.
 */
#include "career/garages/GaragesCollection.h"
#include "career/garages/GaragesState.h"
#include "career/garages/OwnedGaragesManager.h"
#include "career/jobs/GameJob.h"
#include "career/jobs/GameJobRewardsResolver.h"
#include "career/jobs/GameJobsSystem.h"
#include "career/jobs/WorldMapJobsState.h"
#include "core/signals/GameSignals.h"
#include "engine/core/FixedClock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "tests/career/CareerTestWorld.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

namespace {

using Career::EJobPriceType;
using Career::GameJob;
using Career::GameJobGeneratorConfig;

// The clock stands still at this second, so expiry is exact: an order ending at Now is already
// over, while one ending at Now + 1 is still live.
constexpr std::int64_t Now = 1'800'000'000;

// Fills in just the fields the refresh looks at. The car id is the link to the catalogue, from
// which an order's tier comes, so an id the catalogue lacks gives an order without a usable tier.
std::shared_ptr<GameJob> Order(EJobPriceType priceType, const std::string& carId, std::int64_t endTimestamp)
{
    auto job = std::make_shared<GameJob>();
    job->PriceType = priceType;
    job->Car.Id = carId;
    job->JobEndTimestamp = endTimestamp;
    return job;
}

// Makes an order of the requested price type with the car of the requested tier; never draws.
class RecordingMapGenerator final : public Career::IGameJobGenerator<GameJobGeneratorConfig> {
public:
    // Kept in call order, so a test can check the sequence of requests as well as their content.
    std::vector<GameJobGeneratorConfig> Configs;
    std::shared_ptr<GameJob> Generate(const GameJobGeneratorConfig& config) override
    {
        Configs.push_back(config);
        // The id matches the fixture's catalogue: a request for tier 2 yields "tier2". The end
        // time lies after Now, so a generated order counts as live.
        return Order(config.JobPriceType, "tier" + std::to_string(config.DesiredCarTier), Now + 1800);
    }
};

// Has orders for indices 0 and 1 and answers null from index 2 on, which is how the system learns
// that there are no more tutorial orders.
class TwoTutorialOrders final : public Career::IGameJobGenerator<Career::TutorialGameJobGeneratorConfig> {
public:
    std::vector<int> Indices;
    std::shared_ptr<GameJob> Generate(const Career::TutorialGameJobGeneratorConfig& config) override
    {
        // Recorded before the null answer is chosen, so the final refused request shows up in the
        // list too.
        Indices.push_back(config.Index);
        return config.Index < 2 ? Order(EJobPriceType::Gold, "tier1", 0) : nullptr;
    }
};

class GameJobsSystemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        clock.SetUnixSeconds(Now);
        world.Persistent.State->WorldMapJobs = std::make_shared<Career::WorldMapJobsState>();
        world.Persistent.State->WorldMapJobs->Validate();
        Career::GameJobsSystem::Collaborators c;
        c.Persistent = &world.Persistent;
        c.WorldMapGenerator = &mapGenerator;
        c.TutorialGenerator = &tutorialGenerator;
        // Reads the member at call time, so a test can still change tutorialCompleted after
        // Construct.
        c.IsTutorialCompleted = [this] { return tutorialCompleted; };
        c.Analytics = &world.Analytics;
        c.SignalBus = &world.Bus;
        c.Cars = &cars;
        system.Construct(std::move(c));
    }

    // The stored auction house index counts from zero while tiers count from one, so tier 3 is
    // saved as 2. Cases that skip this call run at tier 1.
    void SetTier(int tier)
    {
        world.Persistent.State->Auctions = std::make_shared<Career::AuctionsState>();
        world.Persistent.State->Auctions->CurrentActionHouse = tier - 1;
    }
    // Gives the live list in the save state, not a copy: pushing to it or assigning over it
    // changes what the next refresh sees.
    std::vector<std::shared_ptr<GameJob>>& Orders() { return *world.Persistent.State->WorldMapJobs->GameJobs; }
    // Reduces each recorded request to its price type and tier for comparison, and checks on the
    // way that the tier was marked as forced.
    std::vector<std::pair<EJobPriceType, int>> Generated() const
    {
        std::vector<std::pair<EJobPriceType, int>> out;
        for (const auto& config : mapGenerator.Configs) {
            EXPECT_TRUE(config.ForceCarTier);
            out.emplace_back(config.JobPriceType, config.DesiredCarTier);
        }
        return out;
    }

    Engine::FixedClock clock;
    CareerTesting::CareerTestWorld world;
    // Tier 3 is the highest here, so SetTier(3) puts the player at the maximum, where no next tier
    // exists.
    Core::Catalogues::CarsCollection cars{
        {{CareerTesting::Car("tier1", 1), CareerTesting::Car("tier2", 2), CareerTesting::Car("tier3", 3)}}};
    RecordingMapGenerator mapGenerator;
    TwoTutorialOrders tutorialGenerator;
    bool tutorialCompleted = true;
    // Declared last and so destroyed first, while the members whose addresses it was given still
    // exist.
    Career::GameJobsSystem system;
};

// At tier 1 the refresh asks for Gold, Premium and Video in that order, then fills the fourth
// place with a Gold order of tier 2.
TEST_F(GameJobsSystemTest, EmptyMapGetsOneOrderPerPriceTypeAndOneOfTheNextTier)
{
    Engine::Random::InitState(7);
    system.RefreshWorldMap();

    // The three price-type tiers are drawn in 1..1, then the seed.
    Engine::Random::InitState(7);
    for (int i = 0; i < 3; ++i) Engine::Random::Range(1, 2);
    // Comes after the tier draws, as the fourth order's tier is fixed at 2 here and needs no draw
    // of its own.
    const int expectedSeed = Engine::Random::Range(0, INT_MAX);

    using P = EJobPriceType;
    EXPECT_EQ(Generated(), (std::vector<std::pair<P, int>>{{P::Gold, 1}, {P::Premium, 1}, {P::Video, 1}, {P::Gold, 2}}));
    EXPECT_EQ(Orders().size(), 4u);
    EXPECT_EQ(world.Persistent.State->WorldMapJobs->MapPlacementSeed, expectedSeed);
    // One save request covers the whole refresh, not one for each added order.
    EXPECT_EQ(world.Persistent.DirtyCount, 1);
}

// With no tier 4 to offer, the fourth order takes a drawn tier instead. That adds a draw, so the
// placement seed becomes the fifth value rather than the fourth.
TEST_F(GameJobsSystemTest, AtTheMaxTierTheExtraOrderHasARandomTier)
{
    SetTier(3);
    Engine::Random::InitState(11);
    system.RefreshWorldMap();

    Engine::Random::InitState(11);
    std::vector<int> tiers;
    // The upper bound is exclusive, so this gives tiers 1 to 3.
    for (int i = 0; i < 4; ++i) tiers.push_back(Engine::Random::Range(1, 4));
    const int expectedSeed = Engine::Random::Range(0, INT_MAX);

    using P = EJobPriceType;
    EXPECT_EQ(Generated(), (std::vector<std::pair<P, int>>{
                               {P::Gold, tiers[0]}, {P::Premium, tiers[1]}, {P::Video, tiers[2]}, {P::Gold, tiers[3]}}));
    EXPECT_EQ(world.Persistent.State->WorldMapJobs->MapPlacementSeed, expectedSeed);
}

// All three price types are covered, yet their tiers are still drawn. Moving the draw behind the
// "is one needed" check would hand the extra order the first value instead of the fourth; several
// seeds make an accidental match less likely.
TEST_F(GameJobsSystemTest, PriceTypeTierIsDrawnEvenWhenNoOrderIsAdded)
{
    SetTier(3);
    for (const int seed : {23, 41, 97}) {
        // The recorder and the order list survive from one seed to the next, so both are reset
        // before each pass.
        mapGenerator.Configs.clear();
        Orders() = {Order(EJobPriceType::Gold, "tier1", Now + 1), Order(EJobPriceType::Premium, "tier3", Now + 1),
                    Order(EJobPriceType::Video, "tier2", Now + 1)};
        world.Persistent.State->WorldMapJobs->MapPlacementSeed = 5;
        Engine::Random::InitState(seed);
        system.RefreshWorldMap();

        // Three tier draws that add nothing, then the extra order's tier is the fourth draw.
        Engine::Random::InitState(seed);
        for (int i = 0; i < 3; ++i) Engine::Random::Range(1, 4);
        const int extraTier = Engine::Random::Range(1, 4);
        EXPECT_EQ(Generated(), (std::vector<std::pair<EJobPriceType, int>>{{EJobPriceType::Gold, extraTier}}))
            << "seed " << seed;
        EXPECT_EQ(world.Persistent.State->WorldMapJobs->MapPlacementSeed, 5);
    }
}

TEST_F(GameJobsSystemTest, FourLiveOrdersChangeNothing)
{
    for (auto type : {EJobPriceType::Gold, EJobPriceType::Premium, EJobPriceType::Video, EJobPriceType::Gold})
        Orders().push_back(Order(type, "tier1", Now + 1));
    // A marker value: any redraw of the placement would almost surely replace it.
    world.Persistent.State->WorldMapJobs->MapPlacementSeed = 5;

    system.RefreshWorldMap();

    EXPECT_TRUE(mapGenerator.Configs.empty());
    EXPECT_EQ(Orders().size(), 4u);
    EXPECT_EQ(world.Persistent.State->WorldMapJobs->MapPlacementSeed, 5);
    EXPECT_EQ(world.Persistent.DirtyCount, 0);
}

// Removal leaves three live orders that cover every price type, so just the fourth place is open.
// The removal and the addition together cost one save request.
TEST_F(GameJobsSystemTest, OrderEndingThisSecondIsRemovedAndOnlyTheNextTierOrderIsAdded)
{
    Orders() = {Order(EJobPriceType::Gold, "tier1", Now + 1), Order(EJobPriceType::Premium, "tier1", Now + 1),
                Order(EJobPriceType::Video, "tier1", Now + 1), Order(EJobPriceType::Gold, "tier1", Now)};
    world.Persistent.State->WorldMapJobs->MapPlacementSeed = 5;

    system.RefreshWorldMap();

    using P = EJobPriceType;
    EXPECT_EQ(Generated(), (std::vector<std::pair<P, int>>{{P::Gold, 2}}));
    ASSERT_EQ(Orders().size(), 4u);
    // New orders go to the end, behind the three that stayed.
    EXPECT_EQ(Orders()[3]->Car.Id, "tier2");
    // Nothing was added for a price type, so the pins keep their placement.
    EXPECT_EQ(world.Persistent.State->WorldMapJobs->MapPlacementSeed, 5);
    EXPECT_EQ(world.Persistent.DirtyCount, 1);
}

// A tier 2 order does not satisfy the Gold slot of a tier 1 player, but it does take up a place: 1
// existing plus 3 generated makes 4, so no extra order follows.
TEST_F(GameJobsSystemTest, GoldOrderAboveTheTierDoesNotBlockANewGoldOrder)
{
    Orders() = {Order(EJobPriceType::Gold, "tier2", Now + 100)};
    system.RefreshWorldMap();
    using P = EJobPriceType;
    EXPECT_EQ(Generated(), (std::vector<std::pair<P, int>>{{P::Gold, 1}, {P::Premium, 1}, {P::Video, 1}}));
    EXPECT_EQ(Orders().size(), 4u);
}

// A Premium order is present, yet Premium is requested again, because a car without a catalogue
// entry cannot cover its price type. The error has to name the car id.
TEST_F(GameJobsSystemTest, OrderWhoseCarLeftTheCatalogueIsLoggedAndDoesNotCount)
{
    Engine::LogCapture log;
    Orders() = {Order(EJobPriceType::Premium, "retired_car", Now + 100)};
    system.RefreshWorldMap();
    using P = EJobPriceType;
    EXPECT_EQ(Generated(), (std::vector<std::pair<P, int>>{{P::Gold, 1}, {P::Premium, 1}, {P::Video, 1}}));
    EXPECT_TRUE(CareerTesting::LoggedError(log, "retired_car"));
}

// The tutorial layout replaces what was on the map: one order is there beforehand and two are
// generated, but two remain. The normal generator is not consulted and no save is requested.
TEST_F(GameJobsSystemTest, TutorialLayoutHoldsTheTutorialOrdersWithItsSeedAndIsNotSaved)
{
    tutorialCompleted = false;
    Orders().push_back(Order(EJobPriceType::Gold, "tier1", Now + 100));
    system.RefreshWorldMap();
    EXPECT_EQ(tutorialGenerator.Indices, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Orders().size(), 2u);
    EXPECT_EQ(world.Persistent.State->WorldMapJobs->MapPlacementSeed, 96);
    EXPECT_EQ(world.Persistent.DirtyCount, 0);
    EXPECT_TRUE(mapGenerator.Configs.empty());
}

// Four live orders would make a plain refresh do nothing, so four requests show that the list was
// emptied beforehand.
TEST_F(GameJobsSystemTest, ForceRefreshEmptiesTheMapFirst)
{
    for (int i = 0; i < 4; ++i) Orders().push_back(Order(EJobPriceType::Gold, "tier1", Now + 100));
    system.ForceRefreshWorldMap();
    EXPECT_EQ(mapGenerator.Configs.size(), 4u);
    EXPECT_EQ(Orders().size(), 4u);
}

// Selecting stores the job, activates it, sends the signal and reports it to analytics.
// IsJobSelected asks for more than TryGetCurrentJob: it also needs a selected garage.
TEST_F(GameJobsSystemTest, SelectingAndRemovingTheCurrentJob)
{
    std::vector<std::shared_ptr<GameJob>> selected;
    auto sub = world.Bus.Subscribe<Core::Signals::GameJobSelectedSignal>(
        [&](const Core::Signals::GameJobSelectedSignal& s) { selected.push_back(s.Job); });
    auto job = Order(EJobPriceType::Premium, "tier1", 0);

    system.SelectJob(job, true);
    std::shared_ptr<GameJob> current;
    EXPECT_TRUE(system.TryGetCurrentJob(current));
    EXPECT_EQ(current, job);
    EXPECT_TRUE(job->IsActive);
    EXPECT_EQ(selected, std::vector<std::shared_ptr<GameJob>>{job});
    EXPECT_EQ(world.Sdk.Events, std::vector<std::string>{"Job_Accepted_Premium"});
    // No garage selected yet.
    EXPECT_FALSE(system.IsJobSelected());
    world.Persistent.State->Garages = std::make_shared<Career::GaragesState>();
    world.Persistent.State->Garages->OwnedGarages = std::vector<Career::OwnedGarageInfo>{{"garage_gaming", 1}};
    EXPECT_TRUE(system.IsJobSelected());

    system.RemoveSelectedJob();
    EXPECT_FALSE(system.TryGetCurrentJob(current));
    // The stored pointer stays non-null after removal, so code must ask TryGetCurrentJob and not
    // compare CurrentJob with null.
    EXPECT_NE(world.Persistent.State->CurrentJob, nullptr);
    // One save request for selecting and one for removing.
    EXPECT_EQ(world.Persistent.DirtyCount, 2);
}

// -- reward lines

struct RewardsCase {
    const char* name;
    int rewardGold;
    float multiplier;
    std::optional<int> garageBonusPercent; // none: no garage selected
    // Fractions are dropped, not rounded: 101 x 1.5 = 151.5 gives 151.
    int jobGold;
    // Compared only when garageBonusPercent has a value.
    int bonusGold;
};

class GetRewardsTable : public ::testing::TestWithParam<RewardsCase> {};

// The multiplier acts on gold alone: premium stays 3 and experience 40 in every row. The bonus
// line carries gold and nothing else.
TEST_P(GetRewardsTable, JobLineThenGarageBonusInSinglePrecision)
{
    const RewardsCase& c = GetParam();
    CareerTesting::CareerTestWorld world;
    Career::GaragesCollection garages;
    Career::GarageInfo garage;
    garage.Id = "garage_gaming";
    garage.GoldBonuses = {c.garageBonusPercent.value_or(0)};
    garages.Garages.push_back(garage);
    world.Persistent.State->Garages = std::make_shared<Career::GaragesState>();
    world.Persistent.State->Garages->Validate();
    // The garage is in the catalogue for every row; owning it is what makes the bonus line appear.
    if (c.garageBonusPercent) world.Persistent.State->Garages->OwnedGarages->push_back({"garage_gaming", 1});
    Career::OwnedGaragesManager owned;
    owned.Construct(garages, world.Persistent, world.Bus, world.Wallet, [] { return 1; });
    Career::GameJobRewardsResolver resolver(owned, garages);

    GameJob job;
    job.RewardGold = c.rewardGold;
    job.RewardPremium = 3;
    job.RewardExp = 40;
    const auto lines = resolver.GetRewards(job, c.multiplier);

    // Stops the test on a wrong count, since the lines are indexed below.
    ASSERT_EQ(lines.size(), c.garageBonusPercent ? 2u : 1u);
    EXPECT_EQ(lines[0], (Career::GameJobReward{Career::EGameJobRewardSource::Job, c.jobGold, 3, 40}));
    if (c.garageBonusPercent) {
        EXPECT_EQ(lines[1], (Career::GameJobReward{Career::EGameJobRewardSource::GarageBonus, c.bonusGold, 0, 0}));
    }
}

// The last row shows that a bonus of zero gold still produces its line: a selected garage decides
// the number of lines, not the amount.
INSTANTIATE_TEST_SUITE_P(
    Table, GetRewardsTable,
    ::testing::Values(RewardsCase{"NoGarageOnlyJobLine", 101, 1.5f, std::nullopt, 151, 0},
                      RewardsCase{"TenPercentAtOne", 100, 1.0f, 10, 100, 10},
                      RewardsCase{"TenPercentAtOneAndAHalf", 100, 1.5f, 10, 150, 15},
                      // 10 x 0.7f is 7 in single precision (6.99... in double).
                      RewardsCase{"SinglePrecisionProduct", 10, 0.7f, std::nullopt, 7, 0},
                      // floor(0.05f x 30) = 1, then 1 x 1.5 truncates to 1.
                      RewardsCase{"BonusFlooredBeforeTheMultiplier", 30, 1.5f, 5, 45, 1},
                      RewardsCase{"ZeroGold", 0, 2.0f, 40, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The player owns a garage whose id the catalogue does not know. The resolver must cope with the
// failed lookup and return just the job line.
TEST(GetRewardsTest, SelectedGarageMissingFromTheCatalogueGivesNoBonusLine)
{
    CareerTesting::CareerTestWorld world;
    Career::GaragesCollection garages;
    world.Persistent.State->Garages = std::make_shared<Career::GaragesState>();
    world.Persistent.State->Garages->OwnedGarages = std::vector<Career::OwnedGarageInfo>{{"gone", 1}};
    Career::OwnedGaragesManager owned;
    owned.Construct(garages, world.Persistent, world.Bus, world.Wallet, [] { return 1; });
    GameJob job;
    job.RewardGold = 50;
    EXPECT_EQ(Career::GameJobRewardsResolver(owned, garages).GetRewards(job, 1.0f).size(), 1u);
}

} // namespace
