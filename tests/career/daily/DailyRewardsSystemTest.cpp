/*
 * Checks a daily reward calendar: which reward a day gives, when it can be claimed and what a
 * claim changes. The fixture makes the engine clock read its own Now, so a test passes time by
 * adding to Now and asking System again. A successful claim goes through the payer callback, which
 * notes the id in Paid, and raises a signal counted in ClaimSignals. The saved state sits in
 * Persistent, where tests can also overwrite it directly.
 */
#include "career/daily/DailyRewardsState.h"
#include "career/daily/DailyRewardsSystem.h"
#include "core/signals/GameSignals.h"
#include "engine/core/Clock.h"
#include "engine/signals/SignalBus.h"
#include "tests/support/MemoryPersistentManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::Clock;
using Engine::DateTime;
using Engine::TimeSpan;

class DailyRewardsSystemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The source captures this and reads Now at the moment of the call, so TearDown has to
        // remove it before the fixture is destroyed.
        Clock::SetSource([this] { return Now; });
        _bus.DeclareSignal<Core::Signals::DailyRewardClaimedSignal>();
        _sub = _bus.Subscribe<Core::Signals::DailyRewardClaimedSignal>([this] { ++ClaimSignals; });
        System.Construct(Persistent, _bus, [this](const std::string& id) {
            // False reports a reward that could not be paid, and its id is then not recorded in
            // Paid.
            if (id == "unknown") return false;
            Paid.push_back(id);
            return true;
        });
    }
    void TearDown() override { Clock::ResetSource(); }

    DateTime Now = DateTime(2026, 3, 1, 12, 0, 0, Engine::DateTimeKind::Utc);
    Engine::Testing::MemoryPersistentManager Persistent;
    Career::DailyRewardsSystem System{{{"a", "b", "c"}, {"x", "y"}}};
    std::vector<std::string> Paid;
    int ClaimSignals = 0;

private:
    Engine::SignalBus _bus;
    Engine::Subscription _sub;
};

TEST_F(DailyRewardsSystemTest, RewardOfEachDayRunsThroughFirstListThenCycles)
{
    const char* expected[] = {"a", "b", "c", "x", "y", "x", "y"};
    // Day 3 is the first day past the three-entry list and gives "x"; day 6 gives entry (6 - 3) %
    // 2 = 1 of the second list, which is "y".
    for (int day = 0; day < 7; ++day) EXPECT_EQ(System.GetRewardForDay(day), expected[day]) << "day " << day;
    EXPECT_EQ(Career::DailyRewardsSystem(Career::DailyRewardsSystem::Settings{}).GetRewardForDay(3), "");
}

TEST_F(DailyRewardsSystemTest, NewSaveCanClaimAtOnce)
{
    EXPECT_EQ(System.TimeLeftToClaim(), TimeSpan::Zero());
    // The ticks are already non-zero although nothing was claimed, so 0 does not survive the first
    // query of a new save.
    EXPECT_NE(Persistent.State->DailyState->LastClaimTicks, 0);
    EXPECT_TRUE(System.CanClaimReward(0));
    EXPECT_FALSE(System.CanClaimReward(1));
}

TEST_F(DailyRewardsSystemTest, ClaimOpensTheNextDayAfterTwentyFourHours)
{
    EXPECT_FALSE(System.Claim(1));
    EXPECT_TRUE(System.Claim(0));
    EXPECT_EQ(Paid, std::vector<std::string>{"a"});
    EXPECT_EQ(ClaimSignals, 1);
    EXPECT_TRUE(System.IsClaimed(0));
    EXPECT_EQ(System.TimeLeftToClaim(), TimeSpan::FromHours(24));
    Now += TimeSpan::FromHours(23);
    EXPECT_FALSE(System.CanClaimReward(1));
    EXPECT_FALSE(System.Claim(1));
    // 23 + 1 hours is exactly the 24 hour wait, so the limit itself already counts as open.
    Now += TimeSpan::FromHours(1);
    EXPECT_TRUE(System.CanClaimReward(1));
    // A long absence loses nothing: the next day is simply claimable.
    Now += TimeSpan::FromDays(10);
    EXPECT_TRUE(System.Claim(1));
    EXPECT_EQ(Paid, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(System.CurrentDayIndex(), 2);
}

TEST_F(DailyRewardsSystemTest, DamagedCalendarFallsBackInsteadOfThrowingOrLockingForEver)
{
    struct Case {
        int Day;
        std::int64_t LastClaimTicks;
        int ExpectedDay;
        bool ClaimableAtOnce;
    };
    const std::int64_t longAgo = (Now - TimeSpan::FromDays(3)).Ticks();
    const Case cases[] = {
        {-4, longAgo, 0, true},                  // below day 0
        {2, -1, 2, true},                         // before the year 1
        {2, DateTime::MaxTicks, 2, true},         // past the last representable day
        {2, (Now + TimeSpan::FromHours(5)).Ticks(), 2, false}, // clock set back: still waits
    };
    for (const Case& c : cases) {
        // A fresh state per case keeps the claim made in one case from deciding the next.
        Persistent.State->DailyState = std::make_shared<Career::DailyRewardsState>();
        Persistent.State->DailyState->CurrentDayIndex = c.Day;
        Persistent.State->DailyState->LastClaimTicks = c.LastClaimTicks;
        SCOPED_TRACE(c.LastClaimTicks);
        EXPECT_EQ(System.CurrentDayIndex(), c.ExpectedDay);
        // The inner check sits inside the no-throw check, so both an exception and a wrong answer
        // are reported.
        EXPECT_NO_THROW(EXPECT_EQ(System.CanClaimReward(c.ExpectedDay), c.ClaimableAtOnce));
        EXPECT_EQ(System.Claim(c.ExpectedDay), c.ClaimableAtOnce);
    }
}

TEST_F(DailyRewardsSystemTest, UnpaidRewardLeavesTheDayOpen)
{
    Career::DailyRewardsSystem broken{{{"unknown"}, {}}};
    Engine::SignalBus bus;
    bus.DeclareSignal<Core::Signals::DailyRewardClaimedSignal>();
    broken.Construct(Persistent, bus, [](const std::string& id) { return id != "unknown"; });
    // A refused payment must move neither the day nor the wait: day 0 can be tried again at once,
    // not 24 hours later.
    EXPECT_FALSE(broken.Claim(0));
    EXPECT_EQ(broken.CurrentDayIndex(), 0);
    EXPECT_TRUE(broken.CanClaimReward(0));
}

} // namespace
