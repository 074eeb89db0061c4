/*
 * Checks how raw touches become gestures. A scripted source hands out the list a test sets, and
 * MobileInputSystem turns it into a drag for one finger, a pan or zoom for two and nothing for
 * three. The later tests cover the down and up frames of a tap, and how InputManager, driven by
 * the world's frames, hides touches while input is blocked.
 */
#include "core/input/InputManager.h"
#include "core/input/MobileInputSystem.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>
#include <vector>

using namespace Core::UserInput;
using Engine::Vector2;

namespace {

class ScriptedTouches final : public ITouchSource {
public:
    int TouchCount() const override { return static_cast<int>(Touches.size()); }
    // The index has to be from 0 to TouchCount() - 1; it is not checked.
    TouchInfo GetTouch(int index) const override { return Touches[static_cast<size_t>(index)]; }
    std::vector<TouchInfo> Touches;
};

TouchInfo T(Vector2 position, Vector2 delta, ETouchPhase phase)
{
    return {position, delta, phase};
}

struct GestureCase {
    // Becomes part of the GoogleTest name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* Name;
    std::vector<TouchInfo> Touches;
    Vector2 Drag;
    Vector2 Pan;
    float Zoom;
};

class GestureTable : public ::testing::TestWithParam<GestureCase> {};

TEST_P(GestureTable, OneFrame)
{
    const GestureCase& c = GetParam();
    ScriptedTouches touches;
    touches.Touches = c.Touches;
    MobileInputSystem system(touches);
    system.Tick();
    EXPECT_NEAR(system.Drag().x, c.Drag.x, 1e-4f);
    EXPECT_NEAR(system.Drag().y, c.Drag.y, 1e-4f);
    EXPECT_NEAR(system.Pan().x, c.Pan.x, 1e-4f);
    EXPECT_NEAR(system.Pan().y, c.Pan.y, 1e-4f);
    EXPECT_NEAR(system.Zoom(), c.Zoom, 1e-4f);
}

const auto M = ETouchPhase::Moved;
const auto S = ETouchPhase::Stationary;

// A zoom is a hundredth of the change in finger distance, a drag or pan a tenth of the move. A
// finger's earlier position is its position minus its delta: in Spread, 0 and 100 become -20 and
// 120, so the distance grows by 40 and the zoom is -0.4. The dot product of the two deltas
// chooses: above 0, as 900 in Parallel, is a pan, otherwise a zoom.
INSTANTIATE_TEST_SUITE_P(
    Gestures, GestureTable,
    ::testing::Values(
        GestureCase{"NoTouch", {}, {}, {}, 0.0f},
        GestureCase{"OneFingerDrag", {T({10, 10}, {20, -10}, M)}, {2.0f, -1.0f}, {}, 0.0f},
        GestureCase{"OneFingerStill", {T({10, 10}, {}, S)}, {}, {}, 0.0f},
        GestureCase{"TwoStill", {T({0, 0}, {}, S), T({100, 0}, {}, S)}, {}, {}, 0.0f},
        // Apart from 100 to 140: the fingers spread, zoom out.
        GestureCase{"Spread", {T({-20, 0}, {-20, 0}, M), T({120, 0}, {20, 0}, M)}, {}, {}, -0.4f},
        // Closing in from 100 to 60.
        GestureCase{"Pinch", {T({20, 0}, {20, 0}, M), T({80, 0}, {-20, 0}, M)}, {}, {}, 0.4f},
        // Both up by 30: the pan is the opposite way at a tenth.
        GestureCase{"Parallel", {T({0, 30}, {0, 30}, M), T({100, 30}, {0, 30}, M)}, {}, {0.0f, -3.0f}, 0.0f},
        // One resting, one moving away by 50: dot 0, so a zoom.
        GestureCase{"OneResting", {T({0, 0}, {}, S), T({150, 0}, {50, 0}, M)}, {}, {}, -0.5f},
        GestureCase{"ThreeFingers", {T({0, 0}, {5, 0}, M), T({10, 0}, {5, 0}, M), T({20, 0}, {5, 0}, M)}, {}, {}, 0.0f}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(MobileInputSystemTest, TapGivesADownFrameAndLaterAnUpFrameWithoutDrag)
{
    ScriptedTouches touches;
    MobileInputSystem system(touches);
    touches.Touches = {T({5, 5}, {}, ETouchPhase::Began)};
    system.Tick();
    EXPECT_TRUE(system.IsTouchDown());
    EXPECT_FALSE(system.IsTouchUp());
    touches.Touches = {T({5, 5}, {}, ETouchPhase::Ended)};
    system.Tick();
    EXPECT_FALSE(system.IsTouchDown());
    EXPECT_TRUE(system.IsTouchUp());
    EXPECT_EQ(system.Drag(), Vector2());
    // No Tick follows, so IsTouchUp must read the source at the call: its last answer, for Ended,
    // was true.
    touches.Touches = {T({5, 5}, {}, ETouchPhase::Canceled)};
    EXPECT_FALSE(system.IsTouchUp()); // a cancel is no release
    EXPECT_EQ(system.ScreenPosition(), Vector2(5, 5));
}

class InputManagerTest : public Engine::Testing::FrameDriver {};

TEST_F(InputManagerTest, BlockGatesTouchQueriesButNotGestures)
{
    ScriptedTouches touches;
    auto* go = Create("InputManager", nullptr, false);
    auto* input = go->AddComponent<InputManager>();
    input->SetTouchSource(&touches);
    go->SetActive(true);
    touches.Touches = {T({10, 10}, {10, 0}, M)};
    // The same touch is seen in both frames. Drag holds one frame's move, 10 pixels at a tenth,
    // and does not add up to 2.
    Step(2);
    EXPECT_TRUE(input->IsTouching());
    // Takes effect without a further frame and gates the touch queries alone; drag and screen
    // position keep their values.
    input->SetBlockInput(true);
    EXPECT_FALSE(input->IsTouching());
    EXPECT_FALSE(input->IsTouchDown());
    EXPECT_FALSE(input->IsTouchUp());
    EXPECT_EQ(input->Drag(), Vector2(1.0f, 0.0f));
    EXPECT_EQ(input->ScreenPosition(), Vector2(10, 10));
}

} // namespace
