/*
 * Checks how added experience turns into levels, queued rewards, signals and analytics events. The
 * fixture joins the level system to a real reward system, signal bus and analytics manager, over a
 * save kept in memory and an SDK that records event names. A case writes a level and experience
 * straight into the save, calls AddExp and reads the results back. The rule behind most of it is
 * that one call raises at most one level, and any surplus waits for the next call.
 */
#include "career/levels/LevelSystem.h"

#include "career/rewards/RewardSystem.h"
#include "career/rewards/RewardsCollection.h"
#include "core/signals/GameSignals.h"
#include "core/signals/SignalCatalogue.h"
#include "platform/analytics/IAnalyticsSdk.h"
#include "engine/assets/TextResources.h"
#include "engine/signals/SignalBus.h"
#include "services/analytics/AnalyticsManager.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/MemoryPersistentManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Career::LevelSystem;

// Keeps design event names, which is where level-ups are reported; resource events are dropped.
class RecordingSdk : public Platform::Analytics::IAnalyticsSdk {
public:
    std::vector<std::string> events;

    void Initialize() override {}
    void NewDesignEvent(const std::string& name) override { events.push_back(name); }
    void NewResourceEvent(Platform::Analytics::EResourceFlowType, const std::string&, float, const std::string&,
                          const std::string&) override {}
    void SetEnabledEventSubmission(bool) override {}
};

// The first entry belongs to level 1, so leaving level 1 costs 100. The flag on the second entry
// switches its reward off, although "r2" is named. The last entry's 999 never serves as a
// threshold, because level 5 already uses the completed value of 1600. A pool with one id makes
// the reward past the table predictable.
LevelSystem::Settings FiveLevels()
{
    LevelSystem::Settings settings;
    settings.Levels = {{100, false, "r1"}, {200, true, "r2"}, {300, false, "r3"}, {400, false, "r4"}, {999, false, "r5"}};
    settings.LevelsCompletedRewardsPool = {"pool"};
    return settings;
}

class LevelSystemTest : public Engine::Testing::FrameDriver {
protected:
    explicit LevelSystemTest(LevelSystem::Settings settings = FiveLevels()) : levels(std::move(settings))
    {
        // Declares every listed signal type before anything subscribes or fires.
        Core::Signals::AllSignals::ForEach([this]<typename T>() { bus.DeclareSignal<T>(); });
        analytics.Construct(persistent, bus, sdk);
        // Notes how many rewards are pending at the moment the signal arrives, which lets a test
        // tell whether the reward was queued before or after it.
        bus.Subscribe<Core::Signals::ExpAddedSignal>([this](const Core::Signals::ExpAddedSignal& s) {
            order.push_back("exp " + std::to_string(s.ExpAdded) + " pending " + std::to_string(Pending().size()));
        });
        bus.Subscribe<Core::Signals::LevelUpSignal>([this](const Core::Signals::LevelUpSignal& s) {
            order.push_back("level " + std::to_string(s.NewLevel) + " pending " + std::to_string(Pending().size()));
        });
        // Pending() reads through this pointer, so it has to be set before the first signal or
        // check.
        persistent.State->RewardsState = std::make_shared<Career::RewardsState>();
        rewards = Create("Rewards")->AddComponent<Career::RewardSystem>();
        Career::RewardSystem::Collaborators collaborators;
        collaborators.Persistent = &persistent;
        collaborators.Rewards = &rewardsCollection;
        rewards->Construct(std::move(collaborators));
        levels.Construct(persistent, bus, &analytics, rewards);
        SetLevel(1, 0);
    }

    // Writes to the save directly, without a save request, so DirtyCount still starts from zero.
    void SetLevel(int level, int exp) { persistent.State->LevelSaveData = {level, exp}; }
    const std::vector<std::string>& Pending() { return persistent.State->RewardsState->PendingRewardsIds; }

    Engine::Testing::MemoryPersistentManager persistent;
    Engine::SignalBus bus;
    RecordingSdk sdk;
    Services::AnalyticsManager analytics;
    Career::RewardsCollection rewardsCollection{{{{"r1", {}}, {"r2", {}}, {"r3", {}}, {"r4", {}}, {"r5", {}}, {"pool", {}}}}};
    Career::RewardSystem* rewards = nullptr;
    LevelSystem levels;
    std::vector<std::string> order;
};

struct ThresholdCase {
    const char* name;
    int level, exp, add;
    bool levelledUp;
    int levelAfter, expAfter;
    std::vector<std::string> queued;
};

class LevelThresholds : public LevelSystemTest, public ::testing::WithParamInterface<ThresholdCase> {};

// The preview runs first and must change nothing; the real call then has to land on the same level
// and experience. With 350 at level 1 the result is level 2 with 250 left, even though 250 already
// covers the 200 for level 3.
TEST_P(LevelThresholds, OneLevelPerCallAndPreviewMatches)
{
    const ThresholdCase& c = GetParam();
    SetLevel(c.level, c.exp);
    const auto preview = levels.GetNewLevelIfAddExp(c.add);
    EXPECT_EQ(persistent.DirtyCount, 0);
    EXPECT_EQ(persistent.State->LevelSaveData.Level, c.level);

    EXPECT_EQ(levels.AddExp(c.add), c.levelledUp);
    EXPECT_EQ(levels.Level(), c.levelAfter);
    EXPECT_EQ(levels.Exp(), c.expAfter);
    EXPECT_EQ(preview, std::make_pair(c.levelAfter, c.expAfter));
    EXPECT_EQ(Pending(), c.queued);
    // Storing the experience makes one save request, and queuing a reward makes a second.
    EXPECT_EQ(persistent.DirtyCount, c.queued.empty() ? 1 : 2);
}

// Reaching a threshold exactly is enough: 150 + 50 = 200 moves level 2 to 3 and leaves 0. At level
// 5, 999 is not enough despite the table entry, while 1600 is.
INSTANTIATE_TEST_SUITE_P(
    Table, LevelThresholds,
    ::testing::Values(ThresholdCase{"BelowThreshold", 1, 0, 99, false, 1, 99, {}},
                      ThresholdCase{"ExactHitLeavesZero", 1, 0, 100, true, 2, 0, {"r1"}},
                      ThresholdCase{"MultiLevelExperienceStaysBehind", 1, 0, 350, true, 2, 250, {"r1"}},
                      ThresholdCase{"DisabledRewardQueuesNothing", 2, 150, 50, true, 3, 0, {}},
                      ThresholdCase{"LastTableLevelUsesItsEntry", 4, 0, 400, true, 5, 0, {"r4"}},
                      ThresholdCase{"PastTheTableUsesCompletedValues", 5, 0, 1600, true, 6, 0, {"pool"}},
                      ThresholdCase{"PastTheTableBelowCompleted", 5, 0, 999, false, 5, 999, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Adding zero is not a no-op. The first call leaves level 2 with 250; the second compares that
// with 200, raises level 3 and keeps 50.
TEST_F(LevelSystemTest, LeftoverExperienceRaisesTheNextLevelOnTheNextCall)
{
    ASSERT_TRUE(levels.AddExp(350));
    ASSERT_TRUE(levels.AddExp(0));
    EXPECT_EQ(levels.Level(), 3);
    EXPECT_EQ(levels.Exp(), 50);
}

// Both signals report zero pending rewards, so a listener that looks for the new reward inside its
// handler will not find it yet.
TEST_F(LevelSystemTest, SignalsComeBeforeTheQueuedRewardAndAnalyticsReportsTheLevel)
{
    ASSERT_TRUE(levels.AddExp(120));
    EXPECT_EQ(order, (std::vector<std::string>{"exp 120 pending 0", "level 2 pending 0"}));
    EXPECT_EQ(Pending(), (std::vector<std::string>{"r1"}));
    EXPECT_EQ(sdk.events, (std::vector<std::string>{"LevelUp_2"}));
}

// Level 0 has no threshold and gives -1; levels 1 to 4 read the table; from 5 on the completed
// value applies.
TEST_F(LevelSystemTest, NextLevelExpTable)
{
    EXPECT_EQ(levels.GetNextLevelExp(0), -1);
    EXPECT_EQ(levels.GetNextLevelExp(1), 100);
    EXPECT_EQ(levels.GetNextLevelExp(4), 400);
    EXPECT_EQ(levels.GetNextLevelExp(5), 1600);
    EXPECT_EQ(levels.GetNextLevelExp(40), 1600);
    EXPECT_EQ(levels.NextLevelExp(), 100);
}

// The threshold for level 0 is -1, which a bare "enough experience" comparison would accept. The
// level must stay put while the experience is still added.
TEST_F(LevelSystemTest, BrokenSaveBelowLevelOneNeverLevelsUp)
{
    SetLevel(0, 0);
    EXPECT_EQ(levels.GetNewLevelIfAddExp(5), std::make_pair(0, 5));
    EXPECT_FALSE(levels.AddExp(5));
    EXPECT_EQ(levels.Level(), 0);
    EXPECT_EQ(levels.Exp(), 5);
}

TEST(LevelSystemSettings, ShippedTableLoadsAndBrokenOneFallsBack)
{
    const auto shipped = LevelSystem::LoadSettings();
    // Loose limits on purpose, so that tuning the shipped numbers does not break the test.
    EXPECT_GE(shipped.Levels.size(), 3u);
    EXPECT_GT(shipped.Levels[0].LevelUpExp, 0);

    Engine::LogCapture quiet;
    Engine::TextResources::Override(LevelSystem::ResourceName, std::string("{ not json"));
    const auto broken = LevelSystem::LoadSettings();
    // The override is global, so it is lifted before the checks; otherwise later loads would read
    // the broken text.
    Engine::TextResources::ClearOverrides();
    EXPECT_TRUE(broken.Levels.empty());
    EXPECT_EQ(broken.LevelsCompletedExpRequired, 1600);
    EXPECT_EQ(broken.LevelsCompletedRewardsPool, (std::vector<std::string>{"premium_500"}));
}

} // namespace
