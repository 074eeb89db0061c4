// The scripted player's building blocks: touches laid end to end on the input timeline and
// reaching the input system as one finger's life, and the frame figures its stage lines print.
#include "app/autoplay/AutoPlayTouches.h"
#include "app/autoplay/FrameCosts.h"
#include "engine/core/World.h"
#include "app/autoplay/TouchTimeline.h"
#include "engine/input/InputSystem.h"

#include <gtest/gtest.h>

namespace App::Autoplay {
namespace {

using Engine::TouchPhase;
using Engine::Vector2;

TEST(AutoPlayTouchesTest, AStrokeIsOneFingerDownMovingThroughItsPointsThenUp)
{
    // The touches start at the world's own unscaled time, so the first one is due as soon as the
    // world steps.
    Engine::World world;
    auto timeline = MakeScriptTimeline(world);
    AutoPlayTouches touches(*timeline, world.time().unscaledTime);
    touches.Stroke({{100, 100}, {300, 100}, {300, 400}}, 0.2);
    EXPECT_FALSE(touches.Empty());
    EXPECT_GT(touches.EndsAt(), 0.4);

    // A run of equal phases is stored once, so a finger that moves for many frames adds one entry.
    // At least three entries then means something lay between Began and Ended. The 60 frame limit
    // stops the loop if the timeline never finishes.
    std::vector<TouchPhase> phases;
    Vector2 last;
    for (int frame = 0; frame < 60 && !timeline->IsFinished(); ++frame) {
        world.Step();
        for (const auto& touch : Engine::InputSystem::Of(world).touches()) {
            if (phases.empty() || phases.back() != touch.phase) phases.push_back(touch.phase);
            last = touch.position;
        }
    }
    ASSERT_GE(phases.size(), 3u);
    EXPECT_EQ(phases.front(), TouchPhase::Began);
    EXPECT_EQ(phases.back(), TouchPhase::Ended);
    EXPECT_NEAR(last.x, 300.0f, 0.5f);
    EXPECT_NEAR(last.y, 400.0f, 0.5f);
}

TEST(AutoPlayTouchesTest, MovesFollowOneAnotherAndAWaitAloneTouchesNothing)
{
    Engine::World world;
    auto timeline = MakeScriptTimeline(world);
    AutoPlayTouches touches(*timeline, 10.0);
    touches.Wait(1.0);
    EXPECT_TRUE(touches.Empty());
    touches.Hold({5, 5}, 2.0).Drag({0, 0}, {10, 0}, 0.5).Tap({1, 1});
    // Start 10, wait 1, hold 2 and drag 0.5 add up to 13.5. The tap takes some time as well, so
    // the end must lie beyond that.
    EXPECT_GT(touches.EndsAt(), 13.5);
    EXPECT_FALSE(touches.Empty());
}

TEST(FrameCostsTest, SummariesOfAStretchOfFrames)
{
    FrameCosts costs;
    // With no frames added, the text is empty and the figures are zero.
    EXPECT_EQ(costs.Describe(), "");
    EXPECT_EQ(costs.Work().Max, 0.0);
    for (int i = 1; i <= 100; ++i) costs.Add(static_cast<double>(i), 2.0);
    EXPECT_EQ(costs.Frames(), 100);
    EXPECT_DOUBLE_EQ(costs.Work().Mean, 50.5);
    // The costs are 1 to 100, so their sum 5050 gives the mean 50.5. The 95th percentile is the
    // value at zero-based index 95 of the sorted costs, which is 96 and not 95.
    EXPECT_DOUBLE_EQ(costs.Work().P95, 96.0);
    EXPECT_DOUBLE_EQ(costs.Work().Max, 100.0);
    EXPECT_DOUBLE_EQ(costs.Render().Mean, 2.0);
    EXPECT_EQ(costs.Describe(), "work 50.50 ms mean, 96.00 p95, 100.00 max; drawing 2.00 ms mean");
    costs.Clear();
    EXPECT_EQ(costs.Frames(), 0);
}

TEST(FrameCostsTest, TheWorldTellsWhatItsLastFrameCost)
{
    Engine::World world;
    world.Step();
    // Timings differ between machines and runs, so just lower bounds are checked.
    EXPECT_GE(world.lastFrameCost().WorkMs, 0.0);
    EXPECT_GE(world.lastFrameCost().RenderMs, 0.0);
    EXPECT_GT(ResidentMegabytes(), 1.0);
    EXPECT_GE(PeakResidentMegabytes(), ResidentMegabytes());
}

} // namespace
} // namespace App::Autoplay
