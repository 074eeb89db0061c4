/*
 * Checks how jobs are made: random world map jobs, prepared copies of authored jobs and the fixed
 * tutorial orders. The fixture wires real level, tool and wallet systems over an in-memory save,
 * so the player's level and completed job count in that save steer what the generator may draw.
 * Random results are tested by drawing many jobs and checking ranges, or by seeding the global
 * generator and comparing whole jobs as JSON. The last tests cover the customer messages and make
 * sure the shipped assets load and fit together.
 */
#include "career/characters/CharactersDefinitionsManager.h"
#include "career/jobs/GameJobHolder.h"
#include "career/jobs/GameJobsCustomerTexts.h"
#include "career/jobs/PrepareGameJobUtil.h"
#include "career/jobs/TutorialGameJobGenerator.h"
#include "career/jobs/WorldMapGameJobGenerator.h"
#include "career/levels/LevelSystem.h"
#include "career/wallet/WalletService.h"
#include "core/catalogues/CarsCollection.h"
#include "core/catalogues/PredefinedCarPaintColors.h"
#include "core/signals/GameSignals.h"
#include "detailing/tools/ToolsSettings.h"
#include "detailing/tools/ToolsSystem.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Random.h"
#include "engine/serialize/Json.h"
#include "engine/signals/SignalBus.h"
#include "tests/career/CareerTestWorld.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/MemoryPersistentManager.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace Career;
using Detailing::Tools::EToolsSet;
using Detailing::Tools::ToolsSettings;

// Exterior cleaning unlocks at 1, every other set at 10.
ToolsSettings::Settings Sets()
{
    ToolsSettings::Settings settings;
    for (int value = 0; value < Detailing::Tools::ToolsSetCount; ++value) {
        const auto set = static_cast<EToolsSet>(value);
        settings.Sets.push_back({set, "", "", {{set == EToolsSet::ExteriorCleaningSet ? 1 : 10, 0, {}}}});
    }
    return settings;
}

Core::Catalogues::CarsCollection::Settings Cars()
{
    using Cars::ERarity;
    // Tier 1 has one common and one rare car, and the only rare car of all is t1_rare, which makes
    // the draw for a video job predictable.
    return {{CareerTesting::Car("t1_common", 1, ERarity::Common, 5),
             CareerTesting::Car("t1_rare", 1, ERarity::Rare, 5),
             CareerTesting::Car("t2_common", 2, ERarity::Common, 20),
             CareerTesting::Car("t3_legend", 3, ERarity::Legendary, 30)}};
}

// Members are built in declaration order, so the save and bus come before the wallet that refers
// to them, and the colours and cars before the preparing helper.
class GeneratorsTest : public Engine::Testing::FrameDriver {
protected:
    GeneratorsTest()
    {
        bus.DeclareSignal<Core::Signals::CurrencyChangedSignal>();
        bus.DeclareSignal<Core::Signals::TransactionFailedSignal>();
        bus.DeclareSignal<Core::Signals::ToolsSetUnlockedSignal>();
        bus.DeclareSignal<Core::Signals::ToolsSetUpgradedSignal>();
        // Construction follows the dependencies: the tools need the levels, and the generator
        // needs the tools.
        levels.Construct(persistent, bus, nullptr, nullptr);
        tools = Create("Tools")->AddComponent<Detailing::Tools::ToolsSystem>();
        tools->Construct(persistent, levels, toolsSettings, wallet, bus, nullptr);
        generator.Construct({&persistent, &prepare, tools, &toolsSettings, &cars, &characters, &texts});
        // Starts with exterior cleaning owned and player level 1, so the sets that unlock at 10
        // are out of reach until a test raises the level.
        persistent.State->Tools.ToolsSets = {{EToolsSet::ExteriorCleaningSet, 0}};
        persistent.State->LevelSaveData = {1, 0};
    }

    // Fixes car tier and paint so that a test can predict rewards and colour; customer, message
    // and stages remain random.
    GameJobGeneratorConfig Config(EJobPriceType type, int tier = 1)
    {
        GameJobGeneratorConfig config;
        config.JobPriceType = type;
        config.ForceCarTier = true;
        config.DesiredCarTier = tier;
        config.ForcePaintColor = true;
        config.PaintColor = Engine::Color::red();
        return config;
    }

    // The sets whose stages the job has enabled.
    int EnabledGroups(const GameJob& job)
    {
        int groups = 0;
        // Looks only at the first task of each set, which is enough because a set is enabled as a
        // whole.
        for (int value = 0; value < Detailing::Tools::ToolsSetCount; ++value)
            groups += job.GetState(toolsSettings.GetTasks(static_cast<EToolsSet>(value)).front()).Enable ? 1 : 0;
        return groups;
    }

    Engine::Testing::MemoryPersistentManager persistent;
    Engine::SignalBus bus;
    WalletService wallet{persistent, bus};
    LevelSystem levels{LevelSystem::Settings{}};
    ToolsSettings toolsSettings{Sets()};
    Detailing::Tools::ToolsSystem* tools = nullptr;
    Core::Catalogues::CarsCollection cars{Cars()};
    Core::Catalogues::PredefinedCarPaintColors colors{{{Engine::Color::blue(), Engine::Color::green()}}};
    // A function, so that a test can start again from unused customer data. The first list holds
    // the story character, who must not turn up in random jobs.
    static CharactersDefinitionsManager Customers() { return {{{"story", "s"}}, {{"c1", "a"}, {"c2", "b"}, {"c3", "c"}}}; }
    CharactersDefinitionsManager characters = Customers();
    GameJobsCustomerTexts texts{{{"m0"}, {"m1"}, {"m2"}}};
    PrepareGameJobUtil prepare{colors, cars};
    // Each row gives a tier, its base gold and its experience.
    WorldMapGameJobGenerator generator{{{{1, 100, 10}, {2, 200, 20}, {3, 300, 30}}}};
};

TEST_F(GeneratorsTest, RewardAndPriceByPriceType)
{
    const auto gold = generator.Generate(Config(EJobPriceType::Gold));
    const auto video = generator.Generate(Config(EJobPriceType::Video));
    const auto premium = generator.Generate(Config(EJobPriceType::Premium));
    // From the tier 1 base of 100, a gold job pays 100, a video job half as much again and a
    // premium job double. Only the premium job has a premium price.
    EXPECT_EQ(gold->RewardGold, 100);
    EXPECT_EQ(video->RewardGold, 150);
    EXPECT_EQ(premium->RewardGold, 200);
    EXPECT_EQ(premium->PricePremium, 30);
    EXPECT_EQ(gold->PricePremium, 0);
    EXPECT_EQ(gold->RewardExp, 10);
    EXPECT_TRUE(gold->IsRandomGenerated);
    EXPECT_FALSE(gold->IsActive);
    EXPECT_NE(gold->CustomerId, "story");
    // Message 0 is left out of the random draw, so the lowest id is 1.
    EXPECT_GE(gold->CustomerMessageId, 1);
    EXPECT_EQ(gold->Car.PaintColor, Engine::Color::red());
    EXPECT_EQ(cars.Get(gold->Car.Id)->Tier, 1);
    EXPECT_EQ(cars.Get(generator.Generate(Config(EJobPriceType::Gold, 3))->Car.Id)->Tier, 3);
    // 5 matches no price type, and the generator has to throw instead of falling back to a default
    // reward.
    EXPECT_THROW(generator.Generate(Config(static_cast<EJobPriceType>(5))), Engine::ArgumentOutOfRangeException);
}

TEST_F(GeneratorsTest, OnlyExteriorCleaningUnlockedGivesExactlyItsStages)
{
    // Repeated because generation is random: with one set unlocked, each draw must give the same
    // three stages in the same order.
    for (int i = 0; i < 10; ++i) {
        const auto job = generator.Generate(Config(EJobPriceType::Gold));
        const auto tasks = job->GetActiveTasks();
        ASSERT_EQ(tasks.size(), 3u);
        EXPECT_EQ(tasks[0].Task, EGameJobStage::ExteriorFoam);
        EXPECT_EQ(tasks[1].Task, EGameJobStage::PressureWasher);
        EXPECT_EQ(tasks[2].Task, EGameJobStage::WipeWaterExterior);
    }
}

// A number of completed jobs with the lowest and highest group count expected for it, both ends
// included.
struct GroupCase {
    int jobsCompleted;
    int low, high;
};

class GroupCount : public GeneratorsTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(GroupCount, GroupsDrawnFromTheRangeForJobsCompleted)
{
    const GroupCase& c = GetParam();
    EXPECT_EQ(WorldMapGameJobGenerator::GroupCountRange(c.jobsCompleted), std::make_pair(c.low, c.high));
    persistent.State->LevelSaveData.Level = 10; // every set unlocks
    // This count alone selects the range; the raised level merely makes enough sets available to
    // fill it.
    persistent.State->JobsCompletedAfterTutorialCount = c.jobsCompleted;
    std::set<int> seen;
    for (int i = 0; i < 60; ++i) {
        const auto job = generator.Generate(Config(EJobPriceType::Gold));
        const int groups = EnabledGroups(*job);
        // At most 8 groups can be drawn, so both ends are cut to 8: a range of 4 to 9999 becomes 4
        // to 8.
        EXPECT_GE(groups, std::min(c.low, 8));
        EXPECT_LE(groups, std::min(c.high, 8));
        seen.insert(groups);
        EXPECT_FALSE(job->Tuning.Enable);
        EXPECT_FALSE(job->PrepareForSell.Enable);
        // Mats, seats and vacuuming can only be done with the interior taken apart, so any of them
        // brings both disassembly and assembly into the job. Without them the car stays in one
        // piece.
        if (job->CleanMats.Enable || job->CleanSeats.Enable || job->InteriorVacuum.Enable) {
            EXPECT_TRUE(job->InteriorDisassembly.Enable);
            EXPECT_TRUE(job->InteriorAssembly.Enable);
        } else {
            EXPECT_FALSE(job->InteriorDisassembly.Enable);
        }
    }
    // For the open range it is enough that all 8 groups came up at least once. A closed range must
    // show each of its counts within the 60 draws: 2 to 4 needs 4 - 2 + 1 = 3 different values.
    if (c.high > 8)
        EXPECT_EQ(seen.count(8), 1u) << "every unlocked group";
    else
        EXPECT_EQ(static_cast<int>(seen.size()), c.high - c.low + 1);
}

// The rows sit on both sides of each step: 2 and 3, 7 and 8, 13 and 14 completed jobs.
INSTANTIATE_TEST_SUITE_P(Table, GroupCount,
                         ::testing::Values(GroupCase{0, 1, 3}, GroupCase{2, 1, 3}, GroupCase{3, 2, 4}, GroupCase{7, 2, 4},
                                           GroupCase{8, 3, 5}, GroupCase{13, 3, 5}, GroupCase{14, 4, 9999},
                                           GroupCase{200, 4, 9999}));

// The job as JSON without what is new in every job: its identities and its expiry.
std::string Comparable(const GameJob& job)
{
    // The car has an identity of its own, so its Guid is removed as well as the job's.
    auto json = Engine::Json::ToJson(job);
    json.erase("Guid");
    json.erase("JobEndTimestamp");
    json["Car"].erase("Guid");
    return Engine::Json::ToString(json);
}

TEST_F(GeneratorsTest, SameSeedGivesTheSameJob)
{
    persistent.State->LevelSaveData.Level = 10;
    // Looking at a set unlocks it at this level, which changes the save (and the current car
    // tier): done first, so that every run below sees the same save.
    for (int value = 0; value < Detailing::Tools::ToolsSetCount; ++value)
        tools->IsUnlocked(static_cast<EToolsSet>(value));
    auto config = Config(EJobPriceType::Gold);
    // Leaves the tier to chance and allows a higher one, so that the comparison covers the tier
    // draw too.
    config.ForceCarTier = false;
    config.GenerateHigherTier = true;
    std::shared_ptr<GameJob> first, second, other;
    {
        // The braces matter: the seeded state lasts until the end of the block, where the former
        // state returns.
        Engine::Random::ScopedState seeded(162531);
        first = generator.Generate(config);
    }
    // Read after the first seeded block and compared after the second, which shows that seeded
    // draws leave no trace outside.
    const auto outside = Engine::Random::GetState();
    characters = Customers(); // the same authored data: the customer shuffle carries on from the last order
    {
        Engine::Random::ScopedState seeded(162531);
        second = generator.Generate(config);
    }
    EXPECT_EQ(Engine::Random::GetState(), outside) << "the seeded section restores the global generator";
    {
        Engine::Random::ScopedState seeded(9);
        other = generator.Generate(config);
    }
    EXPECT_NE(first->Guid, second->Guid);
    EXPECT_EQ(Comparable(*first), Comparable(*second));
    // A second seed must give another job; otherwise a generator that ignored the seed and always
    // built one fixed job would pass.
    EXPECT_NE(Comparable(*first), Comparable(*other));
}

TEST_F(GeneratorsTest, PrepareMakesAFreshPlayableCopy)
{
    GameJob job;
    job.PriceType = EJobPriceType::Video;
    // Enabled and already completed: the copy has to keep the first flag and clear the second.
    job.CleanWheels = {true, true};
    job.Completed = true;
    job.Car.PaintColor = Engine::Color::black();
    // The whole template as text, so that a change to any serialized field is noticed, not only to
    // those checked below.
    const std::string before = Engine::Json::ToString(job);
    const auto prepared = prepare.Prepare(job);
    EXPECT_EQ(Engine::Json::ToString(job), before) << "the template is not changed";
    EXPECT_NE(prepared->Guid, job.Guid);
    EXPECT_NE(prepared->Car.Guid, job.Car.Guid);
    EXPECT_EQ(prepared->CleanWheels, (TaskState{true, false}));
    EXPECT_FALSE(prepared->Completed);
    EXPECT_EQ(prepared->Car.Id, "t1_rare") << "a video job draws rare cars only";
    // Without the randomize flag the authored colour stays, although the car itself was drawn.
    EXPECT_EQ(prepared->Car.PaintColor, Engine::Color::black());

    // The palette holds only blue and green, so two draws from one full bag take one each and
    // cannot match.
    job.Car.RandomizePaintColor = true;
    const auto a = prepare.Prepare(job);
    const auto b = prepare.Prepare(job);
    EXPECT_FALSE(a->Car.RandomizePaintColor);
    EXPECT_NE(a->Car.PaintColor, b->Car.PaintColor) << "the bag hands out every colour once";
}

TEST_F(GeneratorsTest, TutorialOrdersFollowTheTutorialProgress)
{
    TutorialGameJobs table;
    // Row 0 gets one job with reward 0, row 1 gets two with rewards 10 and 11, so a reward tells
    // which row and index were used.
    for (int row = 0; row < 2; ++row) {
        GameJobsHolderCollectionWrapper wrapper;
        for (int i = 0; i <= row; ++i) {
            GameJobHolder holder;
            holder.GameJob.RewardGold = 10 * row + i;
            holder.GameJob.IsRandomGenerated = true;
            holder.GameJob.Car.Id = "t2_common";
            wrapper.Collection.push_back(holder);
        }
        table.Jobs.push_back(wrapper);
    }
    persistent.State->TutorialState = std::make_shared<Tutorial::TutorialState>();
    TutorialGameJobGenerator tutorial(persistent, table, prepare);
    EXPECT_EQ(tutorial.Generate(TutorialGameJobGeneratorConfig(0))->RewardGold, 0);
    // Row 0 has no second job, and a missing index gives null instead of an error.
    EXPECT_EQ(tutorial.Generate(TutorialGameJobGeneratorConfig(1)), nullptr);
    // A count of 5 is cut to row 1, the last of two. Index 1 there pays 10 * 1 + 1 = 11, and the
    // log line below reports the cut value, 1.
    persistent.State->TutorialState->TutorialWorldJobsCompletedCounter = 5; // past the table: last row
    const auto job = tutorial.Generate(TutorialGameJobGeneratorConfig(1));
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->RewardGold, 11);
    EXPECT_FALSE(job->IsRandomGenerated);
    EXPECT_GT(job->JobEndTimestamp, 0);
    // The flag was cleared on the returned job only; the authored table keeps its own.
    EXPECT_TRUE(table.Jobs[1].Collection[1].GameJob.IsRandomGenerated);
    EXPECT_EQ(tutorial.Generate(TutorialGameJobGeneratorConfig(-1)), nullptr);
    EXPECT_TRUE(log().Contains("Generating tuning game job, index: 1, jobs completed: 1"));
}

TEST(GameJobsCustomerTexts, IndexWrapsAndEntryZeroIsNeverDrawn)
{
    GameJobsCustomerTexts texts{{{"a"}, {"b"}, {"c"}}};
    // 7 leaves 1 when divided by 3, which is "b", and -1 wraps round to the last entry, "c".
    EXPECT_EQ(texts.Get(7).MessageLocalizationKey, "b");
    EXPECT_EQ(texts.Get(-1).MessageLocalizationKey, "c");
    for (int i = 0; i < 20; ++i) {
        const int index = texts.RandomIndex();
        EXPECT_GE(index, 1);
        EXPECT_LT(index, 3);
    }
    GameJobsCustomerTexts one{{{"only"}}};
    // With a single text the drawn index is 1, one past the end. It is valid only through Get,
    // which wraps it to 0, so a caller must not use it on the list directly.
    EXPECT_EQ(one.RandomIndex(), 1);
    EXPECT_EQ(one.Get(one.RandomIndex()).MessageLocalizationKey, "only");
}

TEST(GameJobAssets, ShippedAssetsRead)
{
    // Created before the first load, so that errors logged while reading are counted at the end.
    Engine::LogCapture log;
    EXPECT_FALSE(TutorialGameJobs::Load().Jobs.empty());
    EXPECT_FALSE(GameJobsCustomerTexts::Load().Texts.empty());
    const auto world = WorldMapGameJobGenerator::LoadSettings();
    EXPECT_EQ(world.Tiers.size(), 3u);
    const auto catalogue = Core::Catalogues::CarsCollection::Load();
    // Each tier needs at least one car, or a job of that tier would have nothing to draw from.
    for (int tier = 1; tier <= 3; ++tier)
        EXPECT_TRUE(std::any_of(catalogue.Values().begin(), catalogue.Values().end(),
                                [tier](const Cars::CarInfo& car) { return car.Tier == tier; }));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

} // namespace
