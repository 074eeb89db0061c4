/*
 * Drives the input system frame by frame and compares what game code reads from it. Input goes in
 * either as timed steps of a script or straight into the system's queue; each Step then runs one
 * frame, in which InputProbe turns the visible state into one short string. A test compares the
 * list of strings, so both the state and the exact frame it appears in are checked. Details the
 * strings leave out, such as deltas, mouse position and wheel, are read from the input system
 * between steps.
 */
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine::Testing {
namespace {

// What a game component sees through Input in each frame's Update.
class InputProbe final : public Component {
public:
    // Appends one entry per frame, even an empty one, so the index in frames is the frame number.
    // Two fingers going down together read "0:B 1:B"; a key reads "escDown esc" in the frame it
    // goes down, since it counts as held there too.
    void Update() override
    {
        std::string frame;
        for (int i = 0; i < Input::touchCount(); ++i) {
            const Touch touch = Input::GetTouch(i);
            frame += std::to_string(touch.fingerId) + ":" + PhaseName(touch.phase) + " ";
        }
        if (Input::GetKeyDown(KeyCode::Escape)) frame += "escDown ";
        if (Input::GetKey(KeyCode::Escape)) frame += "esc ";
        if (Input::GetKeyUp(KeyCode::Escape)) frame += "escUp ";
        // Drops the trailing space; the check is needed because pop_back on an empty string is
        // undefined.
        if (!frame.empty()) frame.pop_back();
        frames.push_back(frame);
    }
    static std::string PhaseName(TouchPhase phase)
    {
        switch (phase) {
        case TouchPhase::Began: return "B";
        case TouchPhase::Moved: return "M";
        case TouchPhase::Stationary: return "S";
        case TouchPhase::Ended: return "E";
        case TouchPhase::Canceled: return "C";
        }
        // Reached only by a value outside the enumerators listed above.
        return "?";
    }
    std::vector<std::string> frames;
};

class InputTest : public UiFixture {
protected:
    // Script and probe are in place before the first Step, so frame 1 of a test is already
    // recorded.
    InputTest()
    {
        script = &InputScript::AddTo(world());
        probe = Create("Probe")->AddComponent<InputProbe>();
    }
    InputSystem& input() { return InputSystem::Of(world()); }

    // Plain pointers to objects made in the constructor; the fixture does not delete them.
    InputScript* script = nullptr;
    InputProbe* probe = nullptr;
};

// Script times are written as multiples of this: a time of 2 * Frame takes effect in the second
// Step.
constexpr double Frame = 1.0 / 60.0;

TEST_F(InputTest, TapPhases)
{
    // The finger goes down in frame 2 and lifts in frame 3, leaving one empty entry before and two
    // after.
    script->Tap(2 * Frame, {10, 10});
    Step(5);
    EXPECT_EQ(probe->frames, (std::vector<std::string>{"", "0:B", "0:E", "", ""}));
}

TEST_F(InputTest, HeldFingerIsStationaryAndEndsLater)
{
    // The lift at 3.5 frames falls between two steps and is seen in the fourth, so frames 2 and 3
    // report the finger as stationary.
    script->TouchAt(Frame, 1, TouchPhase::Began, {5, 5}).TouchAt(3.5 * Frame, 1, TouchPhase::Ended, {5, 5});
    Step(5);
    EXPECT_EQ(probe->frames, (std::vector<std::string>{"1:B", "1:S", "1:S", "1:E", ""}));
}

TEST_F(InputTest, DragMovesEveryFrameWithDeltas)
{
    // 30 units over 3 frames is 10 per frame: down in frame 1 with no delta, then 10 in each of
    // frames 2, 3 and 4.
    script->Drag({0, 0}, {30, 0}, Frame, 3 * Frame);
    std::vector<float> deltas;
    for (int i = 0; i < 5; ++i) {
        Step();
        // Deltas must be read after each Step, as the next one replaces them; -1 marks a frame
        // without a touch.
        deltas.push_back(input().touches().empty() ? -1.0f : input().touches()[0].deltaPosition.x);
    }
    EXPECT_EQ(probe->frames, (std::vector<std::string>{"0:B", "0:M", "0:M", "0:E", ""}));
    // The last move and the lift share a frame: the touch ends with that move as its delta.
    ASSERT_EQ(deltas.size(), 5u);
    EXPECT_NEAR(deltas[0], 0.0f, 1e-3f);
    EXPECT_NEAR(deltas[1], 10.0f, 1e-3f);
    EXPECT_NEAR(deltas[2], 10.0f, 1e-3f);
    EXPECT_NEAR(deltas[3], 10.0f, 1e-3f);
    EXPECT_TRUE(input().touches().empty());
}

TEST_F(InputTest, BeganAndEndedNeverShareAFrameEvenWhenQueuedTogether)
{
    // All twelve events are queued before the first frame. Each finger gives out one phase per
    // frame, and the three fingers do not hold each other up.
    for (int finger = 0; finger < 3; ++finger) {
        input().QueueTouch(finger, TouchPhase::Began, {1, 1});
        input().QueueTouch(finger, TouchPhase::Ended, {1, 1});
        input().QueueTouch(finger, TouchPhase::Began, {2, 2}); // a second tap waits behind the first
        input().QueueTouch(finger, TouchPhase::Ended, {2, 2});
    }
    Step(5);
    EXPECT_EQ(probe->frames, (std::vector<std::string>{"0:B 1:B 2:B", "0:E 1:E 2:E", "0:B 1:B 2:B", "0:E 1:E 2:E", ""}));
}

TEST_F(InputTest, KeyEdges)
{
    script->Key(Frame, KeyCode::Escape);                  // press and release: two frames
    // Down in frame 4, still held in frame 5, up in frame 6. In the frame of the release the key
    // no longer counts as held.
    script->Key(4 * Frame, KeyCode::Escape, 2 * Frame);   // held
    Step(8);
    EXPECT_EQ(probe->frames, (std::vector<std::string>{"escDown esc", "escUp", "", "escDown esc", "esc",
                                                       "escUp", "", ""}));
}

TEST_F(InputTest, KeyRepeatAndStrayReleaseAreIgnored)
{
    // No press came before this release, so the frame must stay empty rather than report "escUp".
    input().QueueKey(KeyCode::Escape, false);
    Step();
    input().QueueKey(KeyCode::Escape, true);
    // The second press neither adds an edge to this frame nor saves one for the next, which reads
    // just "esc".
    input().QueueKey(KeyCode::Escape, true);
    Step(2);
    EXPECT_EQ(probe->frames, (std::vector<std::string>{"", "escDown esc", "esc"}));
}

TEST_F(InputTest, LeftMouseButtonIsFingerZero)
{
    // The move comes before the press at the same time, so the touch starts at (100, 200) and the
    // next move gives a delta of 20.
    script->MouseMove(Frame, {100, 200})
        .MouseButton(Frame, 0, true)
        .MouseMove(2 * Frame, {120, 200})
        .MouseButton(3 * Frame, 0, false);
    Step();
    EXPECT_TRUE(input().GetMouseButtonDown(0));
    EXPECT_EQ(input().mousePosition(), Vector2(100, 200));
    Step();
    ASSERT_EQ(input().touches().size(), 1u);
    EXPECT_EQ(input().touches()[0].deltaPosition, Vector2(20, 0));
    EXPECT_EQ(input().mouseDelta(), Vector2(20, 0));
    Step();
    EXPECT_TRUE(input().GetMouseButtonUp(0));
    EXPECT_FALSE(input().GetMouseButton(0));
    Step();
    EXPECT_EQ(probe->frames, (std::vector<std::string>{"0:B", "0:M", "0:E", ""}));
}

TEST_F(InputTest, RightDragAndWheelDoNotMakeTouches)
{
    // Both wheel steps fall in one frame and add up, 2 + 1 = 3. The next frame starts from zero
    // again, while button 1 stays held because nothing releases it.
    script->MouseButton(Frame, 1, true).MouseMove(Frame, {10, 0}).Wheel(Frame, {0, 2}).Wheel(Frame, {0, 1});
    Step();
    EXPECT_TRUE(input().GetMouseButton(1));
    EXPECT_EQ(input().mouseScrollDelta(), Vector2(0, 3));
    EXPECT_TRUE(input().touches().empty());
    Step();
    EXPECT_EQ(input().mouseScrollDelta(), Vector2::zero());
    EXPECT_TRUE(input().GetMouseButton(1));
}

TEST_F(InputTest, ScriptedTapClicksAButtonThroughTheEventSystem)
{
    events();
    GameObject* go = ImageAt("Button", Rect(100, 100, 200, 100));
    auto* button = go->AddComponent<Button>();
    int clicks = 0;
    button->onClick().Add([&] { ++clicks; });
    // The first tap lands on the button and the second far outside it. The second starts in frame
    // 5, after the first has lifted, and 8 steps cover both.
    script->Tap(Frame, {150, 150}).Tap(5 * Frame, {900, 900});
    Step(8);
    EXPECT_EQ(clicks, 1);
}

// A plain TEST without the fixture, so no world is set up here. Asking for touch 3 when there are
// none still returns a touch, with finger 0.
TEST(InputWithoutSystem, AnswersNothingPressed)
{
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_EQ(Input::GetTouch(3).fingerId, 0);
}

} // namespace
} // namespace Engine::Testing
