/*
 * Checks that popularity points count only once the system is unlocked, that a change sends one
 * signal with the old and new total, and that the total stays within int. The fixture declares
 * both signals before subscribing, then records them in a list and a counter.
 */
#include "career/popularity/PopularityState.h"
#include "career/popularity/PopularitySystem.h"
#include "core/signals/GameSignals.h"
#include "engine/signals/SignalBus.h"
#include "tests/support/MemoryPersistentManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

namespace {

using Core::Signals::PopularityPointsChanged;
using Core::Signals::PopularitySystemUnlocked;

class PopularitySystemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        _bus.DeclareSignal<PopularityPointsChanged>();
        _bus.DeclareSignal<PopularitySystemUnlocked>();
        _changedSub = _bus.Subscribe<PopularityPointsChanged>(
            [this](const PopularityPointsChanged& s) { Changes.push_back({s.OldValue, s.NewValue}); });
        _unlockedSub = _bus.Subscribe<PopularitySystemUnlocked>([this] { ++UnlockSignals; });
        System.Construct(Persistent, _bus);
    }

    Engine::Testing::MemoryPersistentManager Persistent;
    Career::PopularitySystem System;
    std::vector<std::pair<int, int>> Changes;
    int UnlockSignals = 0;

private:
    Engine::SignalBus _bus;
    Engine::Subscription _changedSub;
    Engine::Subscription _unlockedSub;
};

TEST_F(PopularitySystemTest, PointsGivenWhileLockedAreLostForGood)
{
    System.AddPopularity(30);
    EXPECT_EQ(System.PopularityPoints(), 0);
    System.Unlock();
    EXPECT_EQ(System.PopularityPoints(), 0);
    EXPECT_TRUE(Changes.empty());
    // The single mark comes from Unlock; points dropped while locked don't touch the save.
    EXPECT_EQ(Persistent.DirtyCount, 1);
}

TEST_F(PopularitySystemTest, UnlockedPointsRiseAndFallWithOneSignalEach)
{
    System.Unlock();
    System.AddPopularity(10);
    System.AddPopularity(-25);
    EXPECT_EQ(System.PopularityPoints(), -15);
    // The total may go below zero, and each signal starts where the last one ended: 0 to 10, then
    // 10 to -15.
    EXPECT_EQ(Changes, (std::vector<std::pair<int, int>>{{0, 10}, {10, -15}}));
    EXPECT_EQ(Persistent.State->PopularityState->PopularityPoints, -15);
}

TEST_F(PopularitySystemTest, SecondUnlockFiresNothing)
{
    System.Unlock();
    System.Unlock();
    EXPECT_TRUE(System.IsUnlocked());
    EXPECT_EQ(UnlockSignals, 1);
    EXPECT_EQ(Persistent.DirtyCount, 1);
}

} // namespace

namespace {

TEST_F(PopularitySystemTest, PointsStopAtTheEndsOfTheIntRange)
{
    System.Unlock();
    System.AddPopularity(INT_MAX);
    System.AddPopularity(5);
    EXPECT_EQ(System.PopularityPoints(), INT_MAX);
    // Two steps are needed to reach the lower end: INT_MAX + INT_MIN is just -1, and only the
    // second addition would overflow and has to stop at INT_MIN.
    System.AddPopularity(INT_MIN);
    System.AddPopularity(INT_MIN);
    EXPECT_EQ(System.PopularityPoints(), INT_MIN);
}

} // namespace
