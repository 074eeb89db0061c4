// The detailing controls: the camera-view buttons and their degrees, the continue button and
// the hidden skip, the press-and-hold ring's timing, and the crosshair's fading.
#include "core/input/InputManager.h"
#include "core/signals/GameSignals.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "tests/ui/gameplay/HudFixture.h"
#include "engine/core/Time.h"
#include "ui/gameplay/Crosshair.h"
#include "ui/gameplay/DetailingPanel.h"
#include "ui/gameplay/CrosshairController.h"
#include "ui/gameplay/NextPreviousButtonsPanel.h"
#include "ui/gameplay/RingFillImage.h"
#include "ui/gameplay/SkipStageHiddenButton.h"
#include "ui/gameplay/SkipStagePanel.h"
#include "ui/gameplay/TouchOperationController.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using Core::Signals::ChangeDetailingCameraViewSignal;

class DetailingControlsTest : public HudTesting::HudFixture {
protected:
    DetailingControlsTest()
    {
        // Both signals are declared in the constructor, before a test can make a panel or
        // subscribe.
        bus.DeclareSignal<ChangeDetailingCameraViewSignal>();
        bus.DeclareSignal<Core::Signals::SkipStageRequest>();
    }
};

// An angle as the camera might report it and the round value the button should show.
struct SnapCase {
    float Degrees;
    int Expected;
};

class AngleSnap : public ::testing::TestWithParam<SnapCase> {};

TEST_P(AngleSnap, WholeDegreesSnapToTheNearestRoundValueTheSmallerOnATie)
{
    EXPECT_EQ(UI::NextPreviousButtonsPanel::Snap(GetParam().Degrees), GetParam().Expected) << GetParam().Degrees;
}

INSTANTIATE_TEST_SUITE_P(NextPreviousButtonsPanel, AngleSnap,
                         ::testing::Values(SnapCase{0.0f, 30}, SnapCase{37.0f, 30}, SnapCase{38.0f, 45}, SnapCase{37.9f, 30},
                                           SnapCase{67.0f, 45}, SnapCase{68.0f, 90}, SnapCase{135.0f, 90}, SnapCase{135.9f, 90},
                                           SnapCase{136.0f, 180}, SnapCase{200.0f, 180}));

TEST_F(DetailingControlsTest, TheArrowsAskForThePreviousAndNextViewAndShowTheirDegrees)
{
    auto* panel = Make<UI::NextPreviousButtonsPanel>("NextPreviousButtonsPanel");
    ASSERT_NE(panel, nullptr);
    // Keeps the requests in order, true for next and false for previous, so that both the count
    // and the direction are checked.
    std::vector<bool> asked;
    bus.Subscribe<ChangeDetailingCameraViewSignal>([&](const ChangeDetailingCameraViewSignal& s) { asked.push_back(s.Next); });
    panel->PreviousButton()->Press();
    panel->NextButton()->Press();
    panel->NextButton()->Press();
    EXPECT_EQ(asked, (std::vector<bool>{false, true, true}));

    // The labels use the same snapping: 89.6 becomes 89 and then 90, and 172 is closer to 180 than
    // to 90.
    panel->SetAngles(89.6f, 172.0f);
    EXPECT_EQ(panel->PreviousButtonText()->text(), "90\u00B0");
    EXPECT_EQ(panel->NextButtonText()->text(), "180\u00B0");
    EXPECT_EQ(panel->PreviousButton()->gameObject()->name(), "PreviousButton");
    EXPECT_EQ(panel->NextButton()->gameObject()->name(), "NextButton");
}

TEST_F(DetailingControlsTest, TheContinueButtonRunsItsActionOnce)
{
    auto* panel = Make<UI::SkipStagePanel>("SkipStagePanel");
    ASSERT_NE(panel, nullptr);
    panel->SkipButton()->Press(); // nothing set: nothing happens
    int runs = 0;
    panel->SetPressedAction([&] { ++runs; });
    panel->SkipButton()->Press();
    // The first press uses the action up, so this one finds none and the count stays at 1. An
    // action has to be set again for each use.
    panel->SkipButton()->Press();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(panel->HasPressedAction());
    EXPECT_EQ(panel->SkipButton()->gameObject()->name(), "ContinueButton");
}

TEST_F(DetailingControlsTest, TheHiddenButtonRequestsASkip)
{
    auto* panel = Make<UI::DetailingPanel>("DetailingPanel");
    auto* hidden = panel->GetComponentInChildren<UI::SkipStageHiddenButton>(true);
    ASSERT_NE(hidden, nullptr);
    int requests = 0;
    bus.Subscribe<Core::Signals::SkipStageRequest>([&] { ++requests; });
    // The request comes from the ordinary button on the same object, so pressing that is enough to
    // send the signal.
    hidden->GetComponent<Engine::Button>()->Press();
    EXPECT_EQ(requests, 1);
}

// The hold ring on the canvas, with a touch played through the input script. The frame is an
// exact binary fraction so that a hold reaches the duration exactly.
class TouchRingTest : public DetailingControlsTest {
protected:
    static constexpr float Frame = 0.125f;
    static constexpr float Duration = 0.5f;

    TouchRingTest()
    {
        // The step is fixed before the first frame runs, since the frame counts in these tests
        // rest on it.
        world().SetFixedStep(Frame);
        Content::BuildDetailingControls(canvas->transform());
        auto* cameraObject = Create("Main Camera");
        camera = cameraObject->AddComponent<Engine::Camera>();
        script = &Engine::InputScript::AddTo(world());
        input = Create("Input")->AddComponent<Core::UserInput::InputManager>();
        ring = canvas->GetComponentInChildren<UI::TouchOperationController>(true);
        // The ring gets its services directly instead of through a container; the second one is
        // left null, as these tests do not need it.
        ring->SetServices(camera, nullptr, input);
        ring->SetDuration(Duration);
        Step();
    }
    // Only schedules the touch, 1 ms ahead, without running a frame. It takes effect in the frame
    // that the next Held or Step plays.
    void Down(Engine::Vector2 at) { script->TouchAt(Engine::Time::unscaledTime() + 0.001, 0, Engine::TouchPhase::Began, at); }
    void Up(Engine::Vector2 at) { script->TouchAt(Engine::Time::unscaledTime() + 0.001, 0, Engine::TouchPhase::Ended, at); }
    // One frame as a stage plays it: the world's frame, then the stage asks the ring.
    bool Held()
    {
        Step();
        return ring->Proceed();
    }

    // These pointers own nothing; the objects belong to the world and the canvas.
    Engine::Camera* camera = nullptr;
    Engine::InputScript* script = nullptr;
    Core::UserInput::InputManager* input = nullptr;
    UI::TouchOperationController* ring = nullptr;
};

TEST_F(TouchRingTest, AHoldConfirmsOnceAtItsDurationAndTheRingStaysFull)
{
    EXPECT_FALSE(ring->RingVisible());
    EXPECT_FALSE(ring->Proceed()) << "no touch";
    Down({400.0f, 600.0f});
    std::vector<bool> answers;
    // Two frames more than the hold needs, with the finger still down, show that Proceed answers
    // true once per touch and does not confirm again while the hold goes on.
    for (int i = 0; i < 6; ++i) answers.push_back(Held());
    // Four frames of 0.125 s make the 0.5 s.
    EXPECT_EQ(answers, (std::vector<bool>{false, false, false, true, false, false}));
    // Done keeps its value after the one true answer, so it can still be read when Proceed is back
    // to false.
    EXPECT_TRUE(ring->Done());
    EXPECT_TRUE(ring->RingVisible());
    EXPECT_FLOAT_EQ(ring->Fill(), 1.0f);
}

TEST_F(TouchRingTest, TheRingSitsAboveTheFinger)
{
    Down({400.0f, 600.0f});
    Held();
    const Engine::Vector3 at = ring->Ring()->position();
    EXPECT_NEAR(at.x, 400.0f, 0.5f);
    // The lift is a fraction of the camera's pixel height, so the expected offset grows with the
    // screen instead of being a fixed number of pixels.
    EXPECT_NEAR(at.y, 600.0f + UI::TouchOperationController::RingLift * static_cast<float>(camera->pixelHeight()), 0.5f);
    EXPECT_FLOAT_EQ(at.z, 0.0f);
}

TEST_F(TouchRingTest, LiftingBeforeTheEndResetsAndTheNextTouchStartsAfresh)
{
    Down({400.0f, 600.0f});
    EXPECT_FALSE(Held());
    EXPECT_FALSE(Held());
    // Three frames make 0.375 s of the 0.5 s, a fill of 0.75, hence the bound of 0.7 below.
    EXPECT_FALSE(Held()); // three quarters full
    EXPECT_GT(ring->Fill(), 0.7f);
    Up({400.0f, 600.0f});
    // Proceed is not called here, so the ring has to notice the lift and reset in its own frame
    // update.
    Step(2);
    EXPECT_FALSE(ring->RingVisible());
    EXPECT_FLOAT_EQ(ring->Fill(), 0.0f);

    Down({420.0f, 600.0f});
    std::vector<bool> answers;
    for (int i = 0; i < 4; ++i) answers.push_back(Held());
    // Had the earlier 0.375 s been kept, the first of these frames would already have reached 0.5
    // s and confirmed.
    EXPECT_EQ(answers, (std::vector<bool>{false, false, false, true})) << "a full duration again";
    Up({420.0f, 600.0f});
    Step(2);
    // The previous touch ended in a confirmation, the other way a hold can finish; the new one
    // must clear Done as well as the elapsed time.
    Down({420.0f, 600.0f});
    EXPECT_FALSE(Held()) << "a new touch after a confirmed one starts from zero";
    EXPECT_FALSE(ring->Done());
}

// Builds the controls on the canvas and runs one frame, so each test starts with a crosshair that
// has not been given a position.
class CrosshairTest : public DetailingControlsTest {
protected:
    CrosshairTest()
    {
        Content::BuildDetailingControls(canvas->transform());
        controller = canvas->GetComponentInChildren<UI::CrosshairController>(true);
        Step();
    }
    UI::CrosshairController* controller = nullptr;
};

TEST_F(CrosshairTest, ItShowsWhereAToolWorksAndFadesAfterTheLastUpdate)
{
    UI::Crosshair* crosshair = controller->GetCrosshair();
    EXPECT_FLOAT_EQ(crosshair->Alpha(), 0.0f);
    controller->SetScreenPosition(250.0f, 700.0f);
    EXPECT_FLOAT_EQ(crosshair->Alpha(), 1.0f);
    EXPECT_EQ(crosshair->transform()->position(), Engine::Vector3(250.0f, 700.0f, 0.0f));
    // The second wait ends 2.4 s after the first update but only 1.2 s after the latest one, so
    // full alpha proves that the delay was restarted. A further 0.5 s, 1.7 s after the latest
    // update, is enough for the delay and the whole fade.
    StepSeconds(1.2);
    controller->SetScreenPosition(260.0f, 700.0f);
    StepSeconds(1.2);
    EXPECT_FLOAT_EQ(crosshair->Alpha(), 1.0f) << "each update restarts the delay";
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(crosshair->Alpha(), 0.0f);

    controller->SetScreenPosition(260.0f, 700.0f);
    // Hide takes the alpha to zero at once, without the delay or the fade, and the next frame must
    // not bring the crosshair back.
    controller->Hide();
    EXPECT_FLOAT_EQ(crosshair->Alpha(), 0.0f);
    Step();
    EXPECT_FLOAT_EQ(crosshair->Alpha(), 0.0f);
}

TEST_F(CrosshairTest, TheCornersSitAroundTheCentre)
{
    Engine::Transform* marker = controller->GetCrosshair()->transform();
    // Each corner is 22 units from the centre on both axes, with y growing upward, so the top
    // corners have a positive y.
    const float s = 22.0f;
    const std::vector<std::pair<const char*, Engine::Vector2>> corners{
        {"TopLeft", {-s, s}}, {"TopRight", {s, s}}, {"BottomLeft", {-s, -s}}, {"BottomRight", {s, -s}}};
    for (const auto& [name, at] : corners)
        EXPECT_EQ(dynamic_cast<Engine::RectTransform*>(marker->Find(name))->anchoredPosition(), at) << name;
}

} // namespace

namespace {

// A fill amount and the index of the ring picture it should select.
struct RingCase {
    float Fill;
    int Frame;
};

class RingFrames : public Engine::Testing::FrameDriver, public ::testing::WithParamInterface<RingCase> {};

TEST_P(RingFrames, AnyFillShowsASliverAndOnlyAFullOneTheWholeRing)
{
    Engine::GameObject* go = Create("Ring");
    go->AddComponent<Engine::RectTransform>();
    auto* image = go->AddComponent<Engine::UiImage>();
    auto* ring = go->AddComponent<UI::RingFillImage>();
    std::vector<int> asked;
    // The ring has five pictures, 0 to 4, and asks this callback for one by index. The index goes
    // into the sprite's name, so the test can tell which picture reached the image, and into the
    // list, so it can count the requests.
    ring->SetParts(image, 5, [&](int frame) {
        asked.push_back(frame);
        return Engine::Sprite::FromTexture(std::make_shared<Engine::Texture2D>(2, 2), "Frame" + std::to_string(frame));
    });
    ring->SetFillAmount(GetParam().Fill);
    EXPECT_EQ(ring->FrameIndex(), GetParam().Frame) << GetParam().Fill;
    EXPECT_EQ(image->sprite()->Name, "Frame" + std::to_string(GetParam().Frame));
    // The count is taken after the first call, so setting the same fill again must leave it
    // unchanged.
    const size_t drawn = asked.size();
    ring->SetFillAmount(GetParam().Fill);
    EXPECT_EQ(asked.size(), drawn) << "the same frame is not asked for again";
}

INSTANTIATE_TEST_SUITE_P(RingFillImage, RingFrames,
                         ::testing::Values(RingCase{0.0f, 0}, RingCase{0.01f, 1}, RingCase{0.5f, 2}, RingCase{0.99f, 3}, RingCase{1.0f, 4},
                                           RingCase{-2.0f, 0}, RingCase{std::numeric_limits<float>::quiet_NaN(), 0}, RingCase{7.0f, 4}));

} // namespace
