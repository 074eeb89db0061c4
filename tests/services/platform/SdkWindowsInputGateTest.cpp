// The game reads no touch or key while an SDK's own window is up, and not the release of a
// press that began on that window.
#include "engine/input/InputSystem.h"
#include "services/platform/SdkWindowsInputGate.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

namespace {

using Core::UserInput::EKeyCode;
using Core::UserInput::ETouchPhase;
using Engine::TouchPhase;

class SdkWindowsInputGateTest : public Engine::Testing::FrameDriver {
protected:
    SdkWindowsInputGateTest() { gate.AddWindow(window); }

    // Queues the touch and runs the frame; what the gate let through in it.
    int Touch(TouchPhase phase)
    {
        input.QueueTouch(0, phase, {100, 200});
        Step();
        return gate.TouchCount();
    }
    void Key(bool down)
    {
        input.QueueKey(Engine::KeyCode::Escape, down);
        Step();
    }

    Engine::InputSystem& input = Engine::InputSystem::Of(world());
    Engine::GameObject* window = Create("AdWindow", nullptr, false);
    Services::SdkWindowsInputGate gate;
};

TEST_F(SdkWindowsInputGateTest, TouchesPassWhileNoWindowIsUp)
{
    EXPECT_FALSE(gate.AnyWindowUp());
    EXPECT_EQ(Touch(TouchPhase::Began), 1);
    EXPECT_EQ(gate.GetTouch(0).Phase, ETouchPhase::Began);
    EXPECT_EQ(gate.GetTouch(0).Position, Engine::Vector2(100, 200));
    EXPECT_EQ(Touch(TouchPhase::Ended), 1);
    EXPECT_EQ(gate.GetTouch(0).Phase, ETouchPhase::Ended);
}

TEST_F(SdkWindowsInputGateTest, ATouchBegunOnAWindowStaysItsUntilReleased)
{
    window->SetActive(true);
    EXPECT_TRUE(gate.AnyWindowUp());
    EXPECT_EQ(Touch(TouchPhase::Began), 0);
    window->SetActive(false); // the tap closed the window
    EXPECT_EQ(Touch(TouchPhase::Moved), 0);
    EXPECT_EQ(Touch(TouchPhase::Ended), 0) << "the game never saw this finger go down";
    EXPECT_EQ(Touch(TouchPhase::Began), 1) << "the next press is the game's";
}

TEST_F(SdkWindowsInputGateTest, KeysFollowTheSameRule)
{
    Key(true);
    EXPECT_TRUE(gate.GetKeyDown(EKeyCode::Escape));
    Key(false);
    EXPECT_TRUE(gate.GetKeyUp(EKeyCode::Escape));

    window->SetActive(true);
    Key(true);
    EXPECT_FALSE(gate.GetKeyDown(EKeyCode::Escape));
    window->SetActive(false);
    Key(false);
    EXPECT_FALSE(gate.GetKeyUp(EKeyCode::Escape)) << "a back press begun on the window does not reach the game";
}

TEST_F(SdkWindowsInputGateTest, ADestroyedWindowNoLongerCounts)
{
    window->SetActive(true);
    Engine::DestroyImmediate(window);
    EXPECT_FALSE(gate.AnyWindowUp());
    EXPECT_EQ(Touch(TouchPhase::Began), 1);
}

} // namespace
