/*
 * Plays the lamp, mirror, window and window-replacement stages on a small built car through
 * scripted touches. The job's tasks are set before the car is built, then a stage is made and
 * entered, and the tests loop over its current element and step until it completes. Spray and Wipe
 * queue touches against the engine clock and then run frames long enough for them to play out.
 * Further tests drive the tools' own rules and the case of a car with no glass at all.
 */
#include "detailing/stages/CleanCarLightsState.h"
#include "detailing/stages/CleanCarMirrorsState.h"
#include "detailing/stages/CleanWindowsState.h"
#include "detailing/stages/ReplaceWindowState.h"
#include "detailing/tools/CarLightSpray.h"
#include "detailing/tools/CarMirrorSpray.h"
#include "detailing/tools/WindowHammer.h"
#include "tests/detailing/stages/GlassStageFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace GlassStageTesting;
using Career::TaskState;
using Detailing::DetailingStates::ADetailingState;
using Detailing::DetailingStates::CleanCarLightsState;
using Detailing::DetailingStates::CleanCarMirrorsState;
using Detailing::DetailingStates::CleanWindowsState;
using Detailing::DetailingStates::ReplaceWindowState;
using Detailing::Tools::EToolController;

// The task is set but its second flag is still off, unlike the {true, true} used below for a
// replacement already carried out.
constexpr TaskState Pending{true, false};

class GlassStagesTest : public GlassStageFixture {
public:
    // Public and typed to the base class, so the factories in the empty-car table can call it
    // through a fixture reference for stages of different types.
    template <typename TStage>
    ADetailingState* Make()
    {
        return MakeStage<TStage>();
    }

protected:
    // Past the tool's input block, then a spray tap on the element and time for the shot.
    void Spray(ADetailingState& stage, const Engine::Vector3& at)
    {
        // The wait comes before TapOn because the tap is timed from the moment it is queued, 0.05
        // seconds ahead. Queued first, it would fall inside the input block.
        PlayFor(stage, 0.35);
        TapOn(at);
        PlayFor(stage, 0.6);
    }
    void Wipe(ADetailingState& stage, const Engine::Vector3& at, float half, int strokes)
    {
        PlayFor(stage, 0.35);
        Rub(at, half, strokes);
        // Rub starts a 0.3 second stroke every 0.35 seconds after a 0.05 second lead. Six strokes
        // end at 0.05 + 5 x 0.35 + 0.3 = 2.1 seconds, and this plays 2.5, so the last stroke
        // finishes before the caller looks at the stage.
        PlayFor(stage, 0.4 + 0.35 * strokes);
    }
};

// -- lamps

TEST_F(GlassStagesTest, TheLampsStagePlaysEveryMainLampSprayThenPolisherWithScriptedTouches)
{
    job->CleanLights = Pending;
    BuildGlassCar();
    int& cleaned = Fired<Detailing::Signals::CarLightCleanedSignal>();
    auto* stage = MakeStage<CleanCarLightsState>();
    stage->OnEnterState(nullptr);
    ASSERT_EQ(car->CarLights.size(), 2u); // the connected lamp goes with its main one
    EXPECT_EQ(stage->ElementCount(), 2);
    EXPECT_EQ(cameras->activeController(), elementCamera);
    // The guard bounds the loop, so a stage that gets stuck fails the assertion after it instead
    // of hanging the run. A turn is one spray, one wipe or a single frame.
    for (int guard = 0; guard < 30 && !stage->Completed; ++guard) {
        ICarCleanableLight* light = stage->CurrentLight();
        // There can be moments with no current lamp; running a frame lets the stage move on to the
        // next one or finish.
        if (!light) {
            Frame(*stage);
            continue;
        }
        // The step is read again on each turn, so the stage itself decides when spraying gives way
        // to polishing and the test does not count taps.
        if (stage->Stage() == CleanCarLightsState::EStage::Spray)
            Spray(*stage, CentreOf(*light));
        else
            Wipe(*stage, CentreOf(*light), 0.1f, 6);
    }
    ASSERT_TRUE(stage->Completed);
    // Three lamps but two signals, since the connected lamp is cleaned along with its main one. It
    // gets no touches of its own, yet it must end with no matting too.
    EXPECT_EQ(cleaned, 2);
    EXPECT_FLOAT_EQ(stage->Progress, 1.0f);
    for (CarLight* light : {lamp, connectedLamp, otherLamp})
        EXPECT_EQ(light->GetMattedRatio(), 0.0f) << light->name();
    stage->OnLeaveState(nullptr);
    EXPECT_EQ(tools->Get(EToolController::LightPolisher)->gameObject()->activeSelf(), false);
}

TEST_F(GlassStagesTest, SprayingALampMovesNoProgressAndTwoTapsWithinHalfASecondWetItOnce)
{
    job->CleanLights = Pending;
    BuildGlassCar();
    auto* stage = MakeStage<CleanCarLightsState>();
    stage->OnEnterState(nullptr);
    PlayFor(*stage, 0.35);
    TapOn(CentreOf(*lamp));
    // Both taps are queued from the same moment, at 0.05 and 0.2 seconds, so they land 0.15
    // seconds apart. One shot is worth 0.5 of wetness, and a second one that counted would have
    // raised the level further.
    TapOn(CentreOf(*lamp), 0.2);
    PlayFor(*stage, 0.4);
    EXPECT_FLOAT_EQ(lamp->GetWetLevel(), 0.5f);
    EXPECT_FLOAT_EQ(connectedLamp->GetWetLevel(), 0.5f);
    EXPECT_EQ(stage->Stage(), CleanCarLightsState::EStage::Spray);
    EXPECT_EQ(stage->Progress, 0.0f);
    // A tap on the body beside the lamp moves the spray only.
    PlayFor(*stage, 0.3);
    // The lamp is 0.25 high, so 0.35 below its centre is clear of it and on the body panel behind.
    // By now about 0.55 seconds have passed since the last tap, so the half-second limit is not
    // what keeps the level at 0.5.
    TapOn(CentreOf(*lamp) + Engine::Vector3(0, -0.35f, 0));
    PlayFor(*stage, 0.3);
    EXPECT_FLOAT_EQ(lamp->GetWetLevel(), 0.5f);
}

// -- mirrors

TEST_F(GlassStagesTest, TheMirrorsStagePlaysSprayThenRagWithScriptedTouches)
{
    job->CleanMirrors = Pending;
    BuildGlassCar();
    int& cleaned = Fired<Detailing::Signals::CarMirrorCleanedSignal>();
    auto* stage = MakeStage<CleanCarMirrorsState>();
    stage->OnEnterState(nullptr);
    // The same loop as for the lamps, with a smaller bound because the car has a single mirror.
    for (int guard = 0; guard < 20 && !stage->Completed; ++guard) {
        ICarMirror* current = stage->CurrentMirror();
        if (!current) {
            Frame(*stage);
            continue;
        }
        if (stage->Stage() == CleanCarMirrorsState::EStage::Spray)
            Spray(*stage, CentreOf(*current));
        else
            Wipe(*stage, CentreOf(*current), 0.1f, 6);
    }
    ASSERT_TRUE(stage->Completed);
    EXPECT_EQ(cleaned, 1);
    EXPECT_EQ(mirror->GetDirtLevel(), 0.0f);
    EXPECT_FLOAT_EQ(stage->Progress, 1.0f);
}

TEST_F(GlassStagesTest, AMirrorSprayTapOnTheBodyNextToTheMirrorDoesNotWetIt)
{
    job->CleanMirrors = Pending;
    BuildGlassCar();
    auto* stage = MakeStage<CleanCarMirrorsState>();
    stage->OnEnterState(nullptr);
    // The mirror is 0.3 wide, so 0.4 to the side misses it and hits the body. The second spray on
    // the centre then gives 0.5, which shows that the tool was working and only the aim kept the
    // mirror dry.
    Spray(*stage, CentreOf(*mirror) + Engine::Vector3(0.4f, 0, 0));
    EXPECT_EQ(mirror->GetWetLevel(), 0.0f);
    Spray(*stage, CentreOf(*mirror));
    EXPECT_FLOAT_EQ(mirror->GetWetLevel(), 0.5f);
}

// -- windows

struct WindowPlay {
    // Indices into the fixture's windows that get a crack decal.
    std::vector<int> Cracked;
    int Cleaned; // windows the player works
};

class WindowsStageTest : public GlassStagesTest, public testing::WithParamInterface<WindowPlay> {};

TEST_P(WindowsStageTest, ThePanesArePlayedSprayAndClothEachConfirmedWithTheContinueButton)
{
    job->CleanWindows = Pending;
    // With a cracked pane the replacement counts as already done, so the cleaning stage meets a
    // renewed window; without one there is no such task.
    job->ReplaceWindow = GetParam().Cracked.empty() ? TaskState{false, false} : TaskState{true, true};
    BuildGlassCar(GetParam().Cracked);
    int& cleaned = Fired<Detailing::Signals::WindowCleanedSignal>();
    auto* stage = MakeStage<CleanWindowsState>();
    stage->OnEnterState(nullptr);
    // The renewed pane is still in the stage's list, although the player does not work on it.
    ASSERT_EQ(stage->Windows().size(), 2u);
    int presses = 0;
    for (int guard = 0; guard < 30 && !stage->Completed; ++guard) {
        ICarWindow* window = stage->CurrentWindow();
        if (!window) {
            Frame(*stage);
            continue;
        }
        // Checked before the tools: once the button is up the step is waiting for confirmation,
        // and more spraying or wiping would not move it on.
        if (skip->Visible()) {
            skip->Press();
            ++presses;
            continue;
        }
        if (stage->Stage() == CleanWindowsState::EWindowCleaningStage::Spray)
            Spray(*stage, CentreOf(*window));
        else
            Wipe(*stage, CentreOf(*window), 0.3f, 4);
    }
    ASSERT_TRUE(stage->Completed);
    EXPECT_EQ(cleaned, GetParam().Cleaned);
    // One press ends the spray step and one the cloth step, so two worked windows take four
    // presses.
    EXPECT_EQ(presses, 2 * GetParam().Cleaned);
    stage->OnLeaveState(nullptr);
    EXPECT_FLOAT_EQ(stage->Progress, 1.0f);
    for (CarWindow* window : windows)
        EXPECT_EQ(window->GetWindowDirtRatio(), 0.0f); // measurements off once left
}

// In the second row window 1 is the renewed one, leaving window 0 to the player: one signal and
// two presses.
INSTANTIATE_TEST_SUITE_P(Cars, WindowsStageTest,
                         testing::Values(WindowPlay{{}, 2},
                                         // A renewed pane is counted and passed over.
                                         WindowPlay{{1}, 1}));

TEST_F(GlassStagesTest, TheSprayStepOffersTheContinueButtonAtItsWindowsThreshold)
{
    job->CleanWindows = Pending;
    BuildGlassCar();
    for (CarWindow* window : windows)
        window->SetCompleteThreshold(0.8f);
    auto* stage = MakeStage<CleanWindowsState>();
    stage->OnEnterState(nullptr);
    ICarWindow* window = stage->CurrentWindow();
    // The stage hands out the interface; the concrete window is needed to reach its wet mask.
    auto* pane = dynamic_cast<CarWindow*>(window);
    ASSERT_NE(pane, nullptr);
    // A wet share of 0.75 is short of 0.8 x 0.95; 0.77 is enough.
    for (const auto& [share, offered] : {std::pair{0.75f, false}, std::pair{0.77f, true}}) {
        pane->wetMask()->CalculationsActive = true;
        // The mask's ratio counts what is still dry, so a wet share of 0.75 is written as a
        // quarter of MaxRatio. Setting it by hand puts the share right beside the limit of 0.76,
        // which taps could not do reliably.
        pane->wetMask()->RatioR = pane->wetMask()->MaxRatio * (1.0f - share);
        Frame(*stage);
        // The smaller share goes first, while the button is still hidden, so it is the larger one
        // that has to bring it up.
        EXPECT_EQ(skip->Visible(), offered) << share;
    }
}

// -- window replacement

TEST_F(GlassStagesTest, EveryCrackedWindowTakesAHoldForTheHammerAndOneForTheNewPane)
{
    job->ReplaceWindow = Pending;
    BuildGlassCar({0, 1});
    int& replaced = Fired<Detailing::Signals::WindowReplacedSignal>();
    auto* stage = MakeStage<ReplaceWindowState>();
    stage->OnEnterState(nullptr);
    ASSERT_EQ(stage->Windows().size(), 2u);
    // The stage must take the windows in the order in which the fixture built them, because each
    // hold is aimed at windows[w].
    for (int w = 0; w < 2; ++w) {
        CarWindow* window = windows[static_cast<std::size_t>(w)];
        Hold(CentreOf(*window), 0.6);
        ASSERT_TRUE(PlayUntil(*stage, [&] { return stage->WindowShattered(); }, 120)) << w;
        EXPECT_TRUE(stage->InputBlocked());
        // Holding during the swing does nothing.
        Hold(CentreOf(*window), 0.6);
        PlayFor(*stage, 0.5);
        ASSERT_TRUE(PlayUntil(*stage, [&] { return !stage->InputBlocked(); }, 120));
        EXPECT_FALSE(window->MeshRenderer()->enabled());
        EXPECT_TRUE(stage->WindowShattered());
        PlayFor(*stage, 0.3);
        // The second hold that counts fits the new pane: the shattered state ends and the renderer
        // is back on. The signal is checked after the input block lifts, giving 1 for the first
        // window and 2 for the second.
        Hold(CentreOf(*window), 0.6);
        ASSERT_TRUE(PlayUntil(*stage, [&] { return !stage->WindowShattered(); }, 120));
        EXPECT_TRUE(window->MeshRenderer()->enabled());
        ASSERT_TRUE(PlayUntil(*stage, [&] { return !stage->InputBlocked(); }, 120));
        EXPECT_EQ(replaced, w + 1);
        PlayFor(*stage, 0.3);
    }
    EXPECT_TRUE(stage->Completed);
    EXPECT_FLOAT_EQ(stage->Progress, 1.0f);
    EXPECT_EQ(elementCamera->FollowTarget, true);
}

// -- the tools' own rules

TEST_F(GlassStagesTest, AMirrorRagHeldStillWipesNothing)
{
    job->CleanMirrors = Pending;
    BuildGlassCar();
    auto* stage = MakeStage<CleanCarMirrorsState>();
    stage->OnEnterState(nullptr);
    Spray(*stage, CentreOf(*mirror));
    // One shot gives 0.5 of wetness, so it takes two to soak the mirror and bring up the rag.
    Spray(*stage, CentreOf(*mirror));
    ASSERT_EQ(stage->Stage(), CleanCarMirrorsState::EStage::Rag);
    PlayFor(*stage, 0.35);
    const Engine::Vector2 finger = FingerFor(CentreOf(*mirror));
    // A drag that starts and ends at the same point keeps the finger down for a second without
    // moving it.
    script->Drag(finger, finger, Engine::Time::time() + 0.05, 1.0);
    PlayFor(*stage, 1.2);
    // Only the first frame on the mirror counts as a move (from where the rag last rubbed).
    EXPECT_GT(mirror->GetDirtLevel(), 0.95f);
}

TEST_F(GlassStagesTest, AWindowSprayTouchMissingCarAndWindowsMovesTheSprayOntoThePaneWithoutPainting)
{
    job->CleanWindows = Pending;
    BuildGlassCar();
    auto* stage = MakeStage<CleanWindowsState>();
    stage->OnEnterState(nullptr);
    auto* spray = tools->Get<Detailing::Tools::WindowSpray>(EToolController::WindowSpray);
    ASSERT_NE(spray, nullptr);
    ASSERT_NE(spray->ToolTransform(), nullptr);
    PlayFor(*stage, 0.35);
    const Engine::Vector3 before = spray->ToolTransform()->position();
    // A point close to the left edge and high up in the view, chosen so that the touch hits
    // neither the body nor a pane.
    const Engine::Vector3 p = camera->ViewportToScreenPoint({0.02f, 0.83f, 0.0f});
    script->Tap(Engine::Time::time() + 0.05, {p.x, p.y});
    PlayFor(*stage, 1.0);
    // The spray must have moved, which proves the touch was received; otherwise the dry panes
    // below would show nothing.
    EXPECT_GT((spray->ToolTransform()->position() - before).magnitude(), 0.05f);
    for (CarWindow* window : windows)
        EXPECT_LT(window->GetWetnessRatio(), 0.02f) << window->name();
}

TEST_F(GlassStagesTest, TheHammerStandsBelowAPaneWithoutCameraOffsetByItsOwnHeight)
{
    job->ReplaceWindow = Pending;
    BuildGlassCar({0});
    // Cleared after the car is built, because the fixture gives its windows an offset of their
    // own. The hammer is then activated and swung directly, with no stage involved.
    windows[0]->SetCameraOffset(Engine::Vector3::zero());
    auto* hammer = dynamic_cast<Detailing::Tools::WindowHammer*>(tools->Activate(EToolController::WindowHammer));
    ASSERT_NE(hammer, nullptr);
    ASSERT_NE(hammer->_hammer, nullptr);
    Engine::Vector3 hitAt;
    // The hit point is checked before time advances, so Hit has to raise this event during the
    // call itself.
    hammer->WindowHit.Add([&](Engine::Vector3 at) { hitAt = at; });
    bool shattered = false;
    hammer->Hit(*windows[0], [&] { shattered = true; });
    const Engine::Vector3 centre = windows[0]->MeshRenderer()->bounds().center;
    // Extents are half the size of the bounds, so doubling them gives the hammer's full height.
    const float height = hammer->_meshRenderer->bounds().extents.y * 2.0f;
    EXPECT_NEAR(hitAt.y, centre.y, 1e-4f);
    EXPECT_NEAR(hammer->_hammer->position().x, centre.x, 1e-4f);
    EXPECT_NEAR(hammer->_hammer->position().y, centre.y - height, 1e-4f);
    EXPECT_NEAR(hammer->_hammer->position().z, centre.z, 1e-4f);
    StepSeconds(1.1);
    EXPECT_FALSE(shattered); // the pane breaks at 0.4 s and calls back a second later
    // The callback is due at 0.4 + 1 = 1.4 seconds; the checks at 1.1 and 1.6 sit on either side
    // of it.
    StepSeconds(0.5);
    EXPECT_TRUE(shattered);
    EXPECT_FALSE(hammer->_hammer->gameObject()->activeSelf());
}

// -- nothing to do

struct EmptyCase {
    // Also used as the test's name suffix, so it has to be unique and made of letters, digits or
    // underscores.
    const char* Name;
    std::function<ADetailingState*(GlassStagesTest&)> Make;
};

class EmptyCarTest : public GlassStagesTest, public testing::WithParamInterface<EmptyCase> {};

TEST_P(EmptyCarTest, AStageWithNothingOfItsKindCompletesAtOnceWithANote)
{
    // All four tasks are pending, so it is the missing elements and not a finished job that make
    // the stage complete.
    job->CleanLights = Pending;
    job->CleanMirrors = Pending;
    job->CleanWindows = Pending;
    job->ReplaceWindow = Pending;
    root = Create("EmptyCar", nullptr, false);
    car = root->AddComponent<Cars::Car>();
    root->SetActive(true);
    ADetailingState* stage = GetParam().Make(*this);
    stage->OnEnterState(nullptr);
    EXPECT_TRUE(stage->Completed) << GetParam().Name;
    // The update comes before the notes are counted, so a stage that reported its completion again
    // on a later frame would fail with 2.
    stage->OnUpdate();
    EXPECT_TRUE(stage->Completed);
    int notes = 0;
    // Counts the information lines that contain the phrase, so the rest of the message may differ
    // between stages.
    for (const std::string& line : log().Lines(Engine::LogLevel::Info))
        notes += line.find("the stage is complete") != std::string::npos ? 1 : 0;
    EXPECT_EQ(notes, 1);
    EXPECT_TRUE(log().Lines(Engine::LogLevel::Error).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Stages, EmptyCarTest,
    testing::Values(EmptyCase{"lamps", [](GlassStagesTest& t) -> ADetailingState* { return t.template Make<CleanCarLightsState>(); }},
                    EmptyCase{"mirrors", [](GlassStagesTest& t) -> ADetailingState* { return t.template Make<CleanCarMirrorsState>(); }},
                    EmptyCase{"windows", [](GlassStagesTest& t) -> ADetailingState* { return t.template Make<CleanWindowsState>(); }},
                    EmptyCase{"replacement", [](GlassStagesTest& t) -> ADetailingState* { return t.template Make<ReplaceWindowState>(); }}),
    [](const testing::TestParamInfo<EmptyCase>& info) { return std::string(info.param.Name); });

} // namespace
