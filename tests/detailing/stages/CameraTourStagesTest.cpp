// The three exterior wash stages run frame by frame on a one-panel car: what entering sets up,
// progress as the car measures it, the tour's automatic and manual view changes, what leaving
// leaves behind, and a job's three stages played through by scripted strokes.
#include "core/fsm/FiniteStateMachine.h"
#include "engine/core/Time.h"
#include "detailing/stages/FoamDetailingState.h"
#include "detailing/stages/PressureWasherState.h"
#include "detailing/stages/WipeWaterExteriorState.h"
#include "tests/detailing/stages/StageTestFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace StageTesting;
using namespace Detailing::DetailingStates;
using Detailing::Tools::EToolController;
using Detailing::Tools::GenericPaintMasksDetailingTool;

// Adds helpers to enter a stage, run frames and look up an active tool. Enter is public because
// the factories in AutoMoveTable call it through a plain CameraTourStageTest reference, which
// protected access would not allow.
class CameraTourStageTest : public StageFixture {
public:
    // Makes a stage of the given type and enters it with no previous state. The auto-skip settings
    // go in before OnEnterState, so the stage is configured by the time it starts.
    template <typename TStage>
    TStage* Enter(bool autoSkip = false)
    {
        auto* stage = MakeStage<TStage>();
        if (autoSkip) stage->SetAutoSkipBehaviourSettings({true, 0.9f});
        stage->OnEnterState(nullptr);
        return stage;
    }

protected:
    // One driver frame: the world's frame, then the stage's update.
    void Frame(ADetailingState& stage, int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            Step();
            stage.OnUpdate();
        }
    }
    GenericPaintMasksDetailingTool* ActiveTool(EToolController controller)
    {
        // Null covers both a tool that is not found and one whose object is inactive, so callers
        // can read a null result as "not in use".
        auto* tool = tools->Get<GenericPaintMasksDetailingTool>(controller);
        return tool && tool->gameObject()->activeSelf() ? tool : nullptr;
    }
};

TEST_F(CameraTourStageTest, EachStageActivatesItsToolAndRigAndListens)
{
    struct Case {
        // A factory rather than a ready stage, so a stage is made and entered when its own row
        // runs, after the row before it has left.
        std::function<ADetailingState*()> enter;
        EToolController tool;
        bool foilShown;
    };
    const Case cases[] = {
        {[&] { return Enter<FoamDetailingState>(); }, EToolController::ExteriorFoamEmitter, true},
        {[&] { return Enter<PressureWasherState>(); }, EToolController::ExteriorPressureWasher, true},
        {[&] { return Enter<WipeWaterExteriorState>(); }, EToolController::ExteriorWaterCloth, false},
    };
    for (const Case& c : cases) {
        // Hiding the foil first means a shown foil must come from entering this stage and not from
        // the previous row.
        foil->SetActive(false);
        ADetailingState* stage = c.enter();
        SCOPED_TRACE(stage->name());
        ASSERT_NE(ActiveTool(c.tool), nullptr);
        EXPECT_NE(ActiveTool(c.tool)->ToolVisuals(), nullptr) << "the skin's model is built";
        EXPECT_EQ(stage->Progress, 0.0f);
        EXPECT_FALSE(stage->Completed);
        EXPECT_EQ(foil->activeSelf(), c.foilShown);
        // Entering adds a single listener on the coverage screen and leaving has to take it off
        // again. A listener left behind would still react to coverage announced for a later stage.
        EXPECT_EQ(screen.Listeners(), 1);
        auto* rig = static_cast<ACameraTourExteriorState*>(stage)->CameraRig();
        ASSERT_NE(rig, nullptr);
        EXPECT_EQ(rig->Cameras().size(), static_cast<size_t>(ViewCount));
        EXPECT_EQ(rig->CurrentCameraIndex(), static_cast<ACameraTourExteriorState*>(stage)->InitialCameraIndex());
        stage->OnLeaveState(nullptr);
        EXPECT_EQ(screen.Listeners(), 0);
        EXPECT_EQ(ActiveTool(c.tool), nullptr) << "leaving deactivates the tools";
    }
    // The washer's tool is looked up again once the cloth stage, the last row, has come and gone,
    // so a later stage must not have switched it back on.
    EXPECT_EQ(ActiveTool(EToolController::ExteriorPressureWasher), nullptr);
}

TEST_F(CameraTourStageTest, TheWasherAimsAtTheStagesCar)
{
    Enter<PressureWasherState>();
    EXPECT_EQ(ActiveTool(EToolController::ExteriorPressureWasher)->TargetCar(), car);
}

TEST_F(CameraTourStageTest, ProgressIsTheCarWideCoverage)
{
    auto* foam = Enter<FoamDetailingState>();
    // Foam progress rises with channel 0 of the foam mask: filled to 255 it reads 1. The washer
    // below works the other way round, with progress rising as channel 0 of the dirt mask falls to
    // 0.
    SetChannel(*body->Foam, 0, 255);
    Frame(*foam);
    EXPECT_FLOAT_EQ(foam->Progress, 1.0f);
    foam->OnLeaveState(nullptr);

    auto* washer = Enter<PressureWasherState>();
    Frame(*washer);
    EXPECT_FLOAT_EQ(washer->Progress, 0.0f) << "all dirty";
    SetChannel(*body->Dirt, 0, 0);
    Frame(*washer);
    EXPECT_FLOAT_EQ(washer->Progress, 1.0f);
}

TEST_F(CameraTourStageTest, WipeShowsNothingForThreeSecondsThenTheDryShare)
{
    body->AddWaterDroplets();
    auto* wipe = Enter<WipeWaterExteriorState>();
    // Channel 1 of the dirt mask holds the water. Clearing it right after entering makes the car
    // measure fully dry, so the zero progress below can come only from the opening delay.
    SetChannel(*body->Dirt, 1, 0);
    Frame(*wipe, 60);
    EXPECT_EQ(wipe->Progress, 0.0f) << "whatever the car shows";
    // At 60 frames a second the first 60 frames are one second, and these 125 bring the total to
    // 185, about 3.08 seconds and just past the three-second delay.
    Frame(*wipe, 125);
    EXPECT_FLOAT_EQ(wipe->Progress, 1.0f);
    // A missing measurement keeps the last value.
    body->DropletsOn = false;
    Frame(*wipe);
    EXPECT_FLOAT_EQ(wipe->Progress, 1.0f);
}

// One row of the threshold table: the coverage announced to a stage and whether its view must
// change in answer.
struct AutoMoveCase {
    const char* Name;
    // Takes the fixture as an argument because the table is built outside a test body, where there
    // is no fixture to capture.
    std::function<ACameraTourExteriorState*(CameraTourStageTest&)> Enter;
    float Ratio;
    bool Moves;
};

class AutoMoveTable : public CameraTourStageTest, public ::testing::WithParamInterface<AutoMoveCase> {
public:
    // Wraps Enter for one stage type and returns the stage as the common base, so stages of
    // different types fit in one table.
    template <typename T>
    static std::function<ACameraTourExteriorState*(CameraTourStageTest&)> Of()
    {
        return [](CameraTourStageTest& t) -> ACameraTourExteriorState* { return t.Enter<T>(); };
    }
};

TEST_P(AutoMoveTable, TheViewMovesOnAtTheStagesThreshold)
{
    const AutoMoveCase& c = GetParam();
    ACameraTourExteriorState* stage = c.Enter(*this);
    const int first = stage->CameraRig()->CurrentCameraIndex();
    // The view index is read straight after this call with no frame in between, so the stage has
    // to act on the announcement at once.
    screen.Announce(c.Ratio);
    EXPECT_EQ(stage->CameraRig()->CurrentCameraIndex() != first, c.Moves);
}

INSTANTIATE_TEST_SUITE_P(
    Thresholds, AutoMoveTable,
    ::testing::Values(AutoMoveCase{"WasherAt085", AutoMoveTable::Of<PressureWasherState>(), 0.85f, true},
                      AutoMoveCase{"WasherBelow", AutoMoveTable::Of<PressureWasherState>(), 0.8499f, false},
                      AutoMoveCase{"FoamAt09", AutoMoveTable::Of<FoamDetailingState>(), 0.9f, true},
                      AutoMoveCase{"FoamAt085", AutoMoveTable::Of<FoamDetailingState>(), 0.85f, false},
                      AutoMoveCase{"WipeAt09", AutoMoveTable::Of<WipeWaterExteriorState>(), 0.9f, true},
                      AutoMoveCase{"WipeAt085", AutoMoveTable::Of<WipeWaterExteriorState>(), 0.85f, false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(CameraTourStageTest, OneFullTourThenTheViewsStay)
{
    auto* stage = Enter<FoamDetailingState>();
    const int first = stage->InitialCameraIndex();
    // The views advance by one and wrap round. With four views and a start at 1 the indices would
    // be 2, 3, 0 and 1, so the last move returns to the start. AllowAutoMove is checked before the
    // announcement and must hold for that closing move too.
    for (int i = 1; i <= ViewCount; ++i) {
        EXPECT_TRUE(stage->AllowAutoMove());
        screen.Announce(1.0f);
        EXPECT_EQ(stage->CameraRig()->CurrentCameraIndex(), (first + i) % ViewCount);
    }
    EXPECT_FALSE(stage->AllowAutoMove()) << "back at the first view";
    screen.Announce(1.0f);
    EXPECT_EQ(stage->CameraRig()->CurrentCameraIndex(), first);
}

TEST_F(CameraTourStageTest, WithOneViewTheFirstMoveEndsTheTour)
{
    // The next index after 0 with one view is (0 + 1) % 1 = 0, so the first move already lands on
    // the starting view and ends the tour. The camera list is replaced before entering so that the
    // stage starts with it.
    car->SetFoamCameras({car->FoamCameras().front()});
    auto* stage = Enter<FoamDetailingState>();
    screen.Announce(1.0f);
    EXPECT_EQ(stage->CameraRig()->CurrentCameraIndex(), 0);
    EXPECT_FALSE(stage->AllowAutoMove());
}

TEST_F(CameraTourStageTest, APickedViewHoldsTheTourForThirtySeconds)
{
    auto* stage = Enter<PressureWasherState>();
    const int first = stage->CameraRig()->CurrentCameraIndex();
    bus.Fire(Core::Signals::ChangeDetailingCameraViewSignal(false));
    // The false signal steps back one view. Adding ViewCount before the remainder keeps the index
    // from going negative: with four views and a start at 0 it gives 3.
    const int picked = (first + ViewCount - 1) % ViewCount;
    EXPECT_EQ(stage->CameraRig()->CurrentCameraIndex(), picked);
    // 1740 frames are 29 seconds, so the hold still stands. The 61 frames further down bring the
    // total to 1801, just over 30 seconds, and the announcement ignored in between must not have
    // restarted the wait.
    Frame(*stage, 60 * 29);
    screen.Announce(1.0f);
    EXPECT_EQ(stage->CameraRig()->CurrentCameraIndex(), picked) << "fully covered, but the player chose";
    Frame(*stage, 61);
    screen.Announce(1.0f);
    // The picked view is one before the first, so the next automatic move leads back to the first.
    EXPECT_EQ(stage->CameraRig()->CurrentCameraIndex(), first);
    EXPECT_EQ(stage->InitialCameraIndex(), first) << "a manual change leaves the tour's start";
}

TEST_F(CameraTourStageTest, LeavingTheWasherCleansAndWetsTheCarEvenWhenNotDone)
{
    // Fired hands back a reference to a running count, taken before the stage acts so that no
    // signal is missed.
    int& washed = Fired<Detailing::Signals::ExteriorWashedSignal>();
    auto* washer = Enter<PressureWasherState>();
    SetChannel(*body->Foam, 0, 255);
    // The stage is left with the car still foamed and nothing completed. Leaving must still bring
    // the car to its washed state: no foam, no dirt, water everywhere and the foil hidden. The
    // signal stays silent, since it depends on completion.
    washer->OnLeaveState(nullptr);
    EXPECT_EQ(Share(*body->Foam, 0), 0.0f);
    EXPECT_EQ(Share(*body->Dirt, 0), 0.0f);
    EXPECT_EQ(Share(*body->Dirt, 1), 1.0f);
    EXPECT_FALSE(foil->activeSelf());
    EXPECT_EQ(washed, 0);
}

TEST_F(CameraTourStageTest, EachStageSignalsOnlyWhenLeftCompleted)
{
    int& foamed = Fired<Detailing::Signals::FoamAppliedSignal>();
    int& washed = Fired<Detailing::Signals::ExteriorWashedSignal>();
    int& wiped = Fired<Detailing::Signals::ExteriorWipedSignal>();
    const std::function<ADetailingState*()> stages[] = {[&] { return Enter<FoamDetailingState>(); },
                                                        [&] { return Enter<PressureWasherState>(); },
                                                        [&] { return Enter<WipeWaterExteriorState>(); }};
    for (const auto& enter : stages) {
        // The first round leaves the stage unfinished and the second leaves it after Skip. A
        // signal sent from the unfinished round would make the counts below 2 instead of 1.
        enter()->OnLeaveState(nullptr);
        ADetailingState* stage = enter();
        stage->Skip();
        EXPECT_TRUE(stage->Completed);
        EXPECT_EQ(stage->Progress, 1.0f);
        stage->OnLeaveState(nullptr);
    }
    EXPECT_EQ(foamed, 1);
    EXPECT_EQ(washed, 1);
    EXPECT_EQ(wiped, 1);
}

TEST_F(CameraTourStageTest, TheFoamStageCompletesAtTheAutoSkipThreshold)
{
    auto* stage = Enter<FoamDetailingState>(true);
    // 57 of 64 rows: just under nine tenths.
    for (auto& p : body->Foam->BeginPaint(false)) p.r = 0;
    auto px = body->Foam->BeginPaint(false);
    // 57 of 64 rows is 0.8906, the closest whole number of rows below the 0.9 threshold; 58 would
    // give 0.9063 and complete the stage.
    for (size_t i = 0; i < 57 * 64; ++i) px[i].r = 255;
    body->Foam->EndPaint(false);
    Frame(*stage, 2);
    EXPECT_LT(stage->Progress, 0.9f);
    EXPECT_FALSE(stage->Completed);
    SetChannel(*body->Foam, 0, 255);
    Frame(*stage, 2);
    EXPECT_TRUE(stage->Completed);
}

// A job of the three exterior wash stages, played by scripted strokes: each stage's tool
// paints its mask on the car, progress follows, the auto-skip completes the stage and the
// machine moves on in the same update, as the detailing driver does.
TEST_F(CameraTourStageTest, AJobsThreeWashStagesPlayThroughByScriptedStrokes)
{
    int& foamed = Fired<Detailing::Signals::FoamAppliedSignal>();
    int& washed = Fired<Detailing::Signals::ExteriorWashedSignal>();
    int& wiped = Fired<Detailing::Signals::ExteriorWipedSignal>();
    std::vector<ADetailingState*> stages{MakeStage<FoamDetailingState>(), MakeStage<PressureWasherState>(),
                                         MakeStage<WipeWaterExteriorState>()};
    for (ADetailingState* stage : stages) stage->SetAutoSkipBehaviourSettings({true, 0.9f});
    Core::FSM::FiniteStateMachine<ADetailingState> machine;
    machine.AddStates(stages);
    size_t current = 0;
    // typeid is applied to the dereferenced pointer, so it names the stage's real type and not the
    // shared base.
    machine.TransitionTo(typeid(*stages[0]));

    std::vector<float> progressAtSwitch;
    const bool done = RunUntil(
        [&] {
            ADetailingState* stage = stages[current];
            stage->OnUpdate();
            if (!stage->Completed) {
                // A new sweep is queued only once the script has run out, so strokes do not pile
                // up, and it starts 0.4 seconds ahead of the current time.
                if (script->IsFinished()) SweepPanel(Engine::Time::time() + 0.4);
                return false;
            }
            // Read before the stage is left, because leaving can change the car that progress is
            // measured from.
            progressAtSwitch.push_back(stage->Progress);
            if (++current == stages.size()) {
                // The first two stages are left by the transition to the next one. The last has no
                // successor, so it is left by hand, or its signal would not be sent.
                stage->OnLeaveState(nullptr);
                return true;
            }
            machine.TransitionTo(typeid(*stages[current]));
            return false;
        },
        60 * 120);
    ASSERT_TRUE(done) << "stuck in stage " << current << " at progress " << stages[std::min(current, stages.size() - 1)]->Progress;
    EXPECT_EQ(foamed, 1);
    EXPECT_EQ(washed, 1);
    EXPECT_EQ(wiped, 1);
    for (float progress : progressAtSwitch) EXPECT_GE(progress, 0.9f);
    EXPECT_EQ(Share(*body->Dirt, 0), 0.0f) << "washed";
    // The washer leaves channel 1 full of water, so a zero here must be the work of the wipe
    // stage.
    EXPECT_EQ(Share(*body->Dirt, 1), 0.0f) << "and dried";
}

} // namespace
