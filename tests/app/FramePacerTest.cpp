// The windowed loop's clock: frame times from the real clock, capped, and the wait that holds
// the target frame rate when the display does not.
#include "app/FramePacer.h"
#include "tests/app/FakeClock.h"

#include <gtest/gtest.h>

#include <vector>

namespace App {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;
using Testing::FakeClock;

TEST(FramePacer, FramesAdvanceByTheRealTimeBetweenThemWithTheFirstOneFixedAndStallsCapped)
{
    FakeClock clock;
    FramePacer pacer = clock.MakePacer();
    EXPECT_FLOAT_EQ(pacer.BeginFrame(), FramePacer::FirstFrameSeconds);
    clock.Advance(20ms);
    EXPECT_NEAR(pacer.BeginFrame(), 0.020f, 1e-5f);
    clock.Advance(5s); // a breakpoint or a dragged window
    EXPECT_FLOAT_EQ(pacer.BeginFrame(), FramePacer::MaxFrameSeconds);
    EXPECT_FLOAT_EQ(pacer.BeginFrame(), 0.0f);
}

struct PacingCase {
    int TargetFrameRate;
    Clock::duration FrameTook;
    Clock::duration ExpectedSleep; // zero: no sleep at all
};

class FramePacing : public ::testing::TestWithParam<PacingCase> {};

TEST_P(FramePacing, WaitsOnlyForWhatIsLeftOfTheFramesShare)
{
    const PacingCase& c = GetParam();
    FakeClock clock;
    FramePacer pacer = clock.MakePacer();
    pacer.BeginFrame();
    clock.Advance(c.FrameTook);
    pacer.EndFrame(c.TargetFrameRate);
    if (c.ExpectedSleep == Clock::duration::zero()) {
        EXPECT_TRUE(clock.sleeps.empty());
    } else {
        ASSERT_EQ(clock.sleeps.size(), 1u);
        EXPECT_NEAR(std::chrono::duration<double>(clock.sleeps[0]).count(),
                    std::chrono::duration<double>(c.ExpectedSleep).count(), 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(Rates, FramePacing,
                         ::testing::Values(PacingCase{60, 4ms, 16666667ns - 4ms}, // a quick frame waits
                                           PacingCase{30, 10ms, 33333333ns - 10ms},
                                           PacingCase{60, 17ms, 0ns},  // a slow frame goes on at once
                                           PacingCase{60, 16666667ns, 0ns},
                                           PacingCase{0, 1ms, 0ns},    // no target: vsync alone
                                           PacingCase{-1, 1ms, 0ns}));

TEST(FramePacer, EndWithoutABeginDoesNotWait)
{
    FakeClock clock;
    FramePacer pacer = clock.MakePacer();
    pacer.EndFrame(60);
    EXPECT_TRUE(clock.sleeps.empty());
}

} // namespace
} // namespace App
