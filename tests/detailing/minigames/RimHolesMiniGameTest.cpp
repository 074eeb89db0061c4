/*
 * Plays the rim-holes game through real touches on its buttons and checks the hold timing, the
 * limit on simultaneous presses and the clean-up on stop. Each test starts the game and steps once
 * before touching anything. Touches are only queued, so a step must follow before their effect can
 * be checked. A cleaned hole drops out of ButtonsMap, and HoleLeft relies on that, while HoldCount
 * follows presses separately, including refused ones.
 */
#include "detailing/minigames/FenderCleaningSlotButton.h"
#include "detailing/tools/WheelRimHolesBrush.h"
#include "engine/core/Log.h"
#include "tests/detailing/minigames/WheelGameFixture.h"

#include <gtest/gtest.h>

namespace {

using Detailing::Tools::EToolController;
using Detailing::Tools::WheelRimHolesBrush;

class RimHolesMiniGameTest : public WheelGameTesting::RimHolesFixture {};

TEST_F(RimHolesMiniGameTest, HoldingEachHoleLongEnoughCleansItAndTheLastCompletesTheGame)
{
    game->StartGame();
    Step();
    ASSERT_EQ(game->ButtonsMap().size(), 4u);
    EXPECT_NE(tools->LoadedTools().count(EToolController::WheelRimHolesBrush), 0u);
    for (int hole = 0; hole < HoleCount; ++hole) {
        SCOPED_TRACE(hole);
        Down(0, hole);
        // The steps of 0.5 and 0.6 seconds bracket the hold time: the first must not finish the
        // hole, and the 1.1 seconds together must.
        StepSeconds(0.5);
        EXPECT_TRUE(HoleLeft(hole)) << "half a second is half a hole";
        EXPECT_FALSE(game->Completed);
        StepSeconds(0.6);
        EXPECT_FALSE(HoleLeft(hole));
        EXPECT_EQ(game->HolesCleaned(), hole + 1);
        EXPECT_FLOAT_EQ(game->Progress, static_cast<float>(hole + 1) / HoleCount);
        // The button is already gone here, but the lift is aimed by the hole's transform, so it
        // still has a screen point.
        Up(0, hole);
        Step(2);
        EXPECT_EQ(game->Holds().HoldCount(), 0) << "the press on a finished hole was given back once";
    }
    EXPECT_TRUE(game->Completed);
    game->StopGame();
    EXPECT_FALSE(game->IsPlaying);
    EXPECT_TRUE(game->Completed) << "stopping keeps the result";
}

TEST_F(RimHolesMiniGameTest, LettingGoEarlyStartsTheHoleAgainFromNothing)
{
    game->StartGame();
    Step();
    Down(0, 1);
    StepSeconds(0.7);
    Up(0, 1);
    Step(2);
    Down(0, 1);
    // The two holds add up to 1.4 seconds, enough to finish if time were kept across the lift.
    // Only the second counts, and it needs the further 0.4 to reach 1.1.
    StepSeconds(0.7);
    EXPECT_TRUE(HoleLeft(1));
    StepSeconds(0.4);
    EXPECT_FALSE(HoleLeft(1));
}

TEST_F(RimHolesMiniGameTest, TwoHoldsAtOnceAdvanceAndAThirdIsRefusedUntilItsFingerLifts)
{
    game->StartGame();
    Step();
    Down(0, 0);
    Down(1, 2);
    Down(2, 3);
    Step(2);
    EXPECT_EQ(game->Holds().HoldCount(), 3) << "a refused press is counted until it ends";
    // Answers null for a hole whose button is gone, so it is dereferenced only for holes still to
    // be cleaned. The cast gives both returns the same type.
    auto buttonOf = [&](int hole) {
        for (const auto& entry : game->ButtonsMap())
            if (entry.first == rim->Holes[static_cast<std::size_t>(hole)])
                return entry.second.get();
        return static_cast<Detailing::Tools::FenderCleaningSlotButton*>(nullptr);
    };
    EXPECT_TRUE(buttonOf(0)->Holding());
    EXPECT_TRUE(buttonOf(2)->Holding());
    EXPECT_FALSE(buttonOf(3)->Holding()) << "two presses at most";
    StepSeconds(1.1);
    EXPECT_FALSE(HoleLeft(0));
    // Hole 2 was pressed in the same frame as hole 0 but may finish slightly later, so it gets two
    // more frames before the check.
    Step(2);
    EXPECT_FALSE(HoleLeft(2)) << "its timer ran too: it finishes on the next frame";
    EXPECT_TRUE(HoleLeft(3));
    Up(2, 3);
    Up(0, 0);
    Up(1, 2);
    Step(2);
    EXPECT_EQ(game->Holds().HoldCount(), 0);
    // Finger 0 is free again after its lift, and it now takes the hole that was refused to finger
    // 2.
    Down(0, 3);
    Step(2);
    EXPECT_TRUE(buttonOf(3)->Holding()) << "presses are taken again once the others are gone";
}

TEST_F(RimHolesMiniGameTest, StoppingWithFingersDownLeavesNoPressCountedForTheNextGame)
{
    game->StartGame();
    Step();
    Down(0, 0);
    Down(1, 1);
    Down(2, 2);
    Step(2);
    // No finger is lifted first, so the game itself must give back the three presses.
    game->StopGame();
    Step();
    EXPECT_TRUE(game->ButtonsMap().empty());
    EXPECT_EQ(game->Holds().HoldCount(), 0);
    game->StopGame(); // a game that is not playing stops harmlessly
    game->StartGame();
    Step();
    // Uses a fourth finger because the first three are still down. The count must then be 1 and
    // not 4.
    Down(3, 3);
    Step(2);
    EXPECT_EQ(game->Holds().HoldCount(), 1);
    // Relies on the buttons being listed in hole order, so the last one belongs to hole 3.
    EXPECT_TRUE(game->ButtonsMap().back().second->Holding());
}

TEST_F(RimHolesMiniGameTest, StartingWithoutARimOrWithoutHoles)
{
    game->Rim = nullptr;
    game->StartGame();
    EXPECT_FALSE(game->IsPlaying);
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 1);
    EXPECT_TRUE(log().Contains("[RimHolesMiniGame] You need to set Rim property before starting mini game."));

    game->Rim = rim;
    // The rim is present but empty, so the game completes inside StartGame without a single frame.
    rim->Holes.clear();
    game->StartGame();
    EXPECT_TRUE(game->Completed) << "a rim with no holes has nothing to hold";
    EXPECT_EQ(game->Progress, 1.0f);
}

TEST_F(RimHolesMiniGameTest, TheBrushGoesIntoTheHeldHoleAndOutWhenLetGo)
{
    game->StartGame();
    Step();
    auto* brush = tools->Get<WheelRimHolesBrush>(EToolController::WheelRimHolesBrush);
    ASSERT_NE(brush, nullptr);
    Down(0, 1);
    // Long enough for the brush to arrive but too short to finish the hole, so the hole is still
    // held when the position is checked.
    StepSeconds(0.4);
    const Engine::Vector3 hole = rim->Holes[1]->position();
    EXPECT_LT((brush->transform()->position() - (hole + rim->Holes[1]->forward() * WheelRimHolesBrush::HoleDistance)).magnitude(),
              1e-3f);
    Up(0, 1);
    StepSeconds(0.6);
    EXPECT_GT((brush->transform()->position() - hole).magnitude(), 1.5f) << "pulled out";
}

} // namespace
