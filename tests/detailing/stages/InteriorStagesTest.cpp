// The interior stages played on a small interior by a scripted finger through the input
// system: which elements each stage takes, the press-and-hold picks once per touch, the tools'
// strokes bringing each step to its continue button, and what entering and leaving leave
// behind; the stage progress panel's tool, counter and fill as each stage goes; a car without
// the stage's elements completes at once.
#include "content/ui/DetailingHudArt.h"
#include "detailing/stages/CleanInteriorElementsState.h"
#include "detailing/stages/CleanMatsState.h"
#include "detailing/stages/CleanSeatsState.h"
#include "detailing/stages/CollectTrashState.h"
#include "detailing/stages/InteriorAssemblyState.h"
#include "detailing/stages/InteriorDisassemblyState.h"
#include "detailing/stages/InteriorVacuumState.h"
#include "detailing/tools/CarMatFoamEmitter.h"
#include "detailing/tools/InteriorParticlesVacuum.h"
#include "detailing/tools/SeatSprayPaint.h"
#include "detailing/tools/TrashCanController.h"
#include "engine/core/Time.h"
#include "tests/detailing/stages/InteriorStageFixture.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

using namespace InteriorStageTesting;
using namespace Detailing::DetailingStates;
using Career::TaskState;
using Detailing::Tools::EToolController;
using Icon = UI::EStageProgressToolIcon;

// Marks a task the job asks for. A default TaskState leaves the task out, as the empty braces in
// the disassembly cases do.
const TaskState Pending{true, false};

class InteriorStagesTest : public InteriorStageFixture {
protected:
    template <typename TTool>
    TTool* Active(EToolController controller)
    {
        // A missing tool and a switched-off one both give null. Asking for the ADetailingTool base
        // is enough when a test cares only whether the tool is out.
        auto* tool = tools->Get<TTool>(controller);
        return tool && tool->gameObject()->activeSelf() ? tool : nullptr;
    }
    // Sweeps the element until the continue button is up (or the frames run out), then presses it.
    bool StrokeUntilContinue(ADetailingState& stage, Engine::Transform& element, float half = 0.35f)
    {
        // Up to 12 sweeps. The position is read again for each, so an element that has moved in
        // the meantime is still hit.
        for (int round = 0; round < 12 && !skip->Visible(); ++round) {
            Sweep(element.position(), half);
            PlayUntil(stage, [&] { return script->IsFinished() || skip->Visible(); });
        }
        // Strokes left over from the sweep must run out before the press, or they would go on
        // working in the next step with the next tool.
        PlayUntil(stage, [&] { return script->IsFinished(); });
        Frame(stage, 2);
        // False means that the strokes never brought up the button. Otherwise the press is
        // followed by one frame, so on return the stage has had a chance to move to its next step.
        if (!skip->Visible()) return false;
        PressContinue();
        Frame(stage);
        return true;
    }

    // Plays the seats stage on a seat with or without damage through its first `stepCount` of
    // foam, pad, water vacuum, sandpaper and paint, each with its own tool, to completion.
    void PlaySeatThroughItsSteps(bool damaged, size_t stepCount)
    {
        // The task is set before BuildCar because the car receives the job there.
        job->CleanSeats = Pending;
        BuildCar(damaged);
        ASSERT_EQ(seat->DamagedSpots().size(), damaged ? 1u : 0u);
        // Stands in for the disassembly stage: the seats stage works on seats that are already out
        // of the car.
        car->DisassemblyCleanableInteriorElements();
        int& cleaned = Fired<Detailing::Signals::CarSeatCleanedSignal>();
        auto* stage = MakeStage<Detailing::DetailingStates::CleanSeatsState>();
        using Detailing::DetailingStates::CleanSeatsState;
        stage->OnEnterState(nullptr);
        // The vacuum's picture is already up while the seat is on its way in, before the foam step
        // changes it.
        EXPECT_TRUE(PanelShows(Icon::VacuumCleaner));
        EXPECT_EQ(Counter(), "1/1");
        // Waits for the emitter as well as the state, since strokes made before the tool is out
        // would paint nothing.
        ASSERT_TRUE(PlayUntil(*stage, [&] { return stage->State() == CleanSeatsState::EState::Cleaning && tools->Get(EToolController::CarSeatFoamEmitter)->gameObject()->activeSelf(); }, 90));
        // BuildCar's list of widened tools leaves the spray paint out, so its radius is set here
        // to the same 0.5.
        if (auto* spray = tools->Get<Detailing::Tools::SeatSprayPaint>(EToolController::SeatSprayPaint)) spray->_paintSphere->SetRadius(0.5f);
        using S = CleanSeatsState::ECleaningStage;
        // The damage steps keep the vacuum's picture and leave the fill alone.
        const std::tuple<S, EToolController, Icon> steps[] = {{S::Foam, EToolController::CarSeatFoamEmitter, Icon::FoamGun},
                                                              {S::Pad, EToolController::CarSeatPad, Icon::Polisher},
                                                              {S::VacuumWater, EToolController::CarSeatWaterVacuum, Icon::VacuumCleaner},
                                                              {S::Sandpaper, EToolController::Sandpaper, Icon::VacuumCleaner},
                                                              {S::Paint, EToolController::SeatSprayPaint, Icon::VacuumCleaner}};
        // The count must not exceed the table's five entries, and the table must keep the stage's
        // own order, because each round asserts the current step before it strokes. A seat without
        // damage stops after three, a damaged one uses all five.
        for (size_t i = 0; i < stepCount; ++i) {
            const auto& [step, tool, picture] = steps[i];
            SCOPED_TRACE(static_cast<int>(step));
            ASSERT_EQ(stage->Stage(), step);
            EXPECT_TRUE(PanelShows(picture));
            // One frame lets the panel take over the new step's coverage before its fill is read.
            Frame(*stage);
            // The water vacuum starts from whatever foam the pad already took off.
            if (step == S::Pad)
                EXPECT_LT(ProgressPanel()->TargetFill(), 0.5f) << "a step's fill starts from its own coverage, never full";
            Frame(*stage, 14); // the turn back to the front
            EXPECT_NE(Active<Detailing::Tools::ADetailingTool>(tool), nullptr);
            ASSERT_TRUE(StrokeUntilContinue(*stage, *seat->transform(), 0.3f));
        }
        // No more presses follow: after the last step the stage has to bring the seat home and
        // complete by itself within the limit.
        ASSERT_TRUE(PlayUntil(*stage, [&] { return stage->Completed; }, 60));
        EXPECT_EQ(cleaned, 1);
        stage->OnLeaveState(nullptr);
        EXPECT_EQ(ProgressPanel(), nullptr);
        // Leaving must hand the seat back to the car, not leave it under the garage's spot.
        EXPECT_EQ(seat->transform()->parent(), root->transform());
    }

    // Whether the progress panel is up with that tool's picture (pictures are drawn anew on
    // each call, so they are told apart by name).
    bool PanelShows(Icon tool)
    {
        // With no panel up, the sprite stays null and the answer is false, so a failed check
        // reports instead of crashing.
        UI::StageProgressPanel* panel = ProgressPanel();
        const auto shown = panel ? panel->IconImage()->sprite() : nullptr;
        return shown && shown->Name == Content::DetailingHudArt::ToolPicture(tool)->Name;
    }
    std::string Counter()
    {
        // An absent panel or a hidden label gives an empty string, which cannot match a counter
        // such as "1/1".
        UI::StageProgressPanel* panel = ProgressPanel();
        return panel && panel->CounterLabel()->gameObject()->activeSelf() ? panel->CounterLabel()->text() : "";
    }
};

// One job and what it should take out of the car: the three task states go into the job, the two
// flags say whether the mat and the seat are expected in the stage's list.
struct DisassemblyCase {
    const char* Name;
    TaskState Mats, Seats, Vacuum;
    bool MatListed, SeatListed;
};

TEST_F(InteriorStagesTest, DisassemblyListsTheElementsTheJobCleans)
{
    // The vacuum case asks for neither mats nor seats, yet expects both out, since vacuuming alone
    // is enough to list them.
    const DisassemblyCase cases[] = {
        {"mats only", Pending, {}, {}, true, false},
        {"seats only", {}, Pending, {}, false, true},
        {"vacuum takes both", {}, {}, Pending, true, true},
    };
    for (const DisassemblyCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // BuildCar would leave the previous car standing in the same place, so it is destroyed
        // first. Root is null in the first round.
        if (root) Engine::DestroyImmediate(root);
        job = std::make_shared<Career::GameJob>();
        job->CleanMats = c.Mats;
        job->CleanSeats = c.Seats;
        job->InteriorVacuum = c.Vacuum;
        BuildCar();
        auto* stage = MakeStage<InteriorDisassemblyState>();
        stage->OnEnterState(nullptr);
        const auto& listed = stage->ElementsToDisassembly();
        // The cast turns the mat into the interface pointer the list holds, so std::count compares
        // like with like. Counting also catches an element listed twice.
        EXPECT_EQ(std::count(listed.begin(), listed.end(), static_cast<ICarInteriorElement*>(mat)), c.MatListed ? 1 : 0);
        EXPECT_EQ(std::count(listed.begin(), listed.end(), static_cast<ICarInteriorElement*>(seat)), c.SeatListed ? 1 : 0);
        ASSERT_NE(stage->CameraRig(), nullptr);
        // The left and right interior views from BuildCar; the trash view is not among them.
        EXPECT_EQ(stage->CameraRig()->Cameras().size(), 2u);
        stage->OnLeaveState(nullptr);
        // The stage goes at once, so it cannot react to signals or input meant for the next case.
        Engine::DestroyImmediate(stage->gameObject());
    }
}

TEST_F(InteriorStagesTest, DisassemblyTakesOneElementPerHoldUntilAllAreOut)
{
    job->CleanMats = Pending;
    BuildCar();
    int& taken = Fired<Detailing::Signals::InteriorElementDisassembledSignal>();
    auto* stage = MakeStage<InteriorDisassemblyState>();
    stage->OnEnterState(nullptr);
    // A hold on the seat, which this job leaves in the car, does nothing.
    Hold(seat->transform()->position(), 0.8);
    // This hold is as long as the one that takes the mat below, so the seat stays because of the
    // job and not because the press was too short.
    PlayUntil(*stage, [&] { return script->IsFinished(); });
    EXPECT_EQ(taken, 0);
    EXPECT_EQ(seat->State(), ECarInteriorElementState::Assembled);
    EXPECT_FALSE(stage->Completed);

    Hold(mat->transform()->position(), 0.8);
    ASSERT_TRUE(PlayUntil(*stage, [&] { return stage->Completed; }));
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(mat->State(), ECarInteriorElementState::Disassembled);
    // One listed element taken out of one.
    EXPECT_FLOAT_EQ(stage->Progress, 1.0f);
    stage->OnLeaveState(nullptr);
    // The mat stays hidden after the stage ends, as it is still out of the car.
    EXPECT_FALSE(mat->gameObject()->activeSelf());
}

TEST_F(InteriorStagesTest, TheNextElementNeedsANewTouch)
{
    // Vacuuming lists both the mat and the seat, so the seat is a valid target here and only the
    // unbroken touch keeps it in.
    job->InteriorVacuum = Pending;
    BuildCar();
    auto* stage = MakeStage<InteriorDisassemblyState>();
    stage->OnEnterState(nullptr);
    // One touch over the mat and on to the seat: only the mat comes out.
    script->Drag(ScreenOf(mat->transform()->position()), ScreenOf(mat->transform()->position()), Engine::Time::time() + 0.02, 0.6);
    // The first drag starts at 0.02 s and lasts 0.6 s, so this one begins at 0.62 s, exactly as
    // that ends. The input sees one touch without a lift, sliding from the mat to the seat.
    script->Drag(ScreenOf(mat->transform()->position()), ScreenOf(seat->transform()->position()), Engine::Time::time() + 0.62, 0.8);
    PlayUntil(*stage, [&] { return script->IsFinished(); });
    // Further frames after the finger is up, so a late pick of the seat would still show.
    Frame(*stage, 30);
    EXPECT_EQ(mat->State(), ECarInteriorElementState::Disassembled);
    EXPECT_EQ(seat->State(), ECarInteriorElementState::Assembled);
    // The same seat with a fresh touch: it now comes out, and the stage completes.
    Hold(seat->transform()->position(), 0.8);
    ASSERT_TRUE(PlayUntil(*stage, [&] { return stage->Completed; }));
}

TEST_F(InteriorStagesTest, StagesWithNothingToDoCompleteAtOnce)
{
    // A car without interior elements, trash, dirt places or seats.
    root = Create("Bare", nullptr, false);
    // BuildCar is bypassed, so this car has no elements, cameras or trash set, and the stages must
    // cope with empty lists.
    car = root->AddComponent<Cars::Car>();
    root->SetActive(true);
    job->CleanMats = job->CleanSeats = job->InteriorVacuum = job->CleanInteriorElements = Pending;
    // Factories instead of ready stages, so each stage is created only after the one before it has
    // been left.
    const std::vector<std::function<ADetailingState*()>> stages = {
        [&] { return MakeStage<InteriorDisassemblyState>(); }, [&] { return MakeStage<CollectTrashState>(); },
        [&] { return MakeStage<InteriorVacuumState>(); },      [&] { return MakeStage<CleanMatsState>(); },
        [&] { return MakeStage<CleanSeatsState>(); },          [&] { return MakeStage<CleanInteriorElementsState>(); },
        [&] { return MakeStage<InteriorAssemblyState>(); },
    };
    for (const auto& make : stages) {
        ADetailingState* stage = make();
        SCOPED_TRACE(stage->name());
        stage->OnEnterState(nullptr);
        // A single frame is the whole allowance: a stage with no work must not wait for a touch or
        // an animation.
        Frame(*stage);
        EXPECT_TRUE(stage->Completed);
        EXPECT_FLOAT_EQ(stage->Progress, 1.0f);
        stage->OnLeaveState(nullptr);
        EXPECT_EQ(ProgressPanel(), nullptr);
    }
}

TEST_F(InteriorStagesTest, TrashFliesIntoTheCanPieceByPieceAndIsTakenOnce)
{
    job->CollectTrash = Pending;
    BuildCar();
    int& collected = Fired<Detailing::Signals::TrashCollectedSignal>();
    auto* stage = MakeStage<CollectTrashState>();
    stage->OnEnterState(nullptr);
    auto* can = Active<Detailing::Tools::TrashCanController>(EToolController::TrashCanController);
    ASSERT_NE(can, nullptr);
    ASSERT_EQ(car->TrashObjects().size(), 2u);
    EXPECT_TRUE(PanelShows(Icon::TrashCan));
    Frame(*stage);
    EXPECT_EQ(Counter(), "0/2") << "pieces collected over pieces in the car";
    // Fills the ring in 0.05 s, so the touches of 0.1 s below are each long enough to count as a
    // pick.
    ring->SetDuration(0.05f);
    // Two quick touches on the first piece while it starts its flight: one flight.
    const Engine::Vector3 first = trash[0]->transform()->position();
    Hold(first, 0.1);
    // The first touch runs from 0.02 to 0.12 s and this one from 0.16 to 0.26 s, so the finger
    // really lifts between them. It presses the point where the piece started, to show that a
    // piece on its way cannot be picked again.
    script->Drag(ScreenOf(first), ScreenOf(first), Engine::Time::time() + 0.16, 0.1);
    PlayUntil(*stage, [&] { return script->IsFinished(); });
    // The signal is expected once by the time both touches are over, before the test waits for the
    // piece to vanish.
    EXPECT_EQ(collected, 1);
    // At most one instead of exactly one, because the flight may already be over by now.
    EXPECT_LE(can->FlightsRunning(), 1);
    ASSERT_TRUE(PlayUntil(*stage, [&] { return !trash[0]->activeSelf(); }, 120));
    // One piece of two; the panel's counter and fill below tell the same share.
    EXPECT_FLOAT_EQ(stage->Progress, 0.5f);
    EXPECT_FALSE(stage->Completed);
    EXPECT_EQ(Counter(), "1/2");
    EXPECT_FLOAT_EQ(ProgressPanel()->TargetFill(), 0.5f);

    Hold(trash[1]->transform()->position(), 0.2);
    ASSERT_TRUE(PlayUntil(*stage, [&] { return stage->Completed; }, 200));
    EXPECT_EQ(collected, 2);
    EXPECT_EQ(Counter(), "2/2");
    stage->OnLeaveState(nullptr);
    EXPECT_EQ(Active<Detailing::Tools::TrashCanController>(EToolController::TrashCanController), nullptr);
    EXPECT_EQ(ProgressPanel(), nullptr);
}

TEST_F(InteriorStagesTest, TheVacuumClearsAPlaceAndTheContinueButtonComesAtNinetyFivePercent)
{
    job->InteriorVacuum = Pending;
    BuildCar();
    // More than 100 crumbs make the last five percent several whole crumbs, which the later check
    // for some left at the button depends on.
    ASSERT_GT(place->ParticlesAlive(), 100);
    int& vacuumed = Fired<Detailing::Signals::InteriorVacuumedSignal>();
    auto* stage = MakeStage<InteriorVacuumState>();
    stage->OnEnterState(nullptr);
    auto* vacuum = Active<Detailing::Tools::InteriorParticlesVacuum>(EToolController::InteriorParticlesVacuum);
    ASSERT_NE(vacuum, nullptr);
    EXPECT_EQ(vacuum->Target(), place);
    EXPECT_EQ(stage->ParticlesAliveAtStart(), place->ParticlesAlive());
    EXPECT_TRUE(PanelShows(Icon::VacuumCleaner));
    EXPECT_EQ(Counter(), "1/1");
    EXPECT_FLOAT_EQ(ProgressPanel()->Fill(), 0.0f) << "each place starts empty, not drained from full";
    // Puts the aim on the floor's top: the place stands at y -0.8, and 0.35 lower is -1.15.
    const Engine::Vector3 floor = place->transform()->position() + Engine::Vector3(0, -0.35f, 0);
    for (int round = 0; round < 40 && !skip->Visible(); ++round) {
        double at = Engine::Time::time() + 0.05;
        // Rows run 0.04 apart from -0.18 to 0.18, each 0.4 long, so they reach a little past the
        // 0.3 wide emitter on its sides. A stroke takes 0.5 s and the next starts 0.55 s after it
        // began, leaving a short lift between them.
        for (float dz = -0.18f; dz <= 0.18f; dz += 0.04f) {
            script->Drag(FingerFor(floor + Engine::Vector3(-0.2f, 0, dz)), FingerFor(floor + Engine::Vector3(0.2f, 0, dz)), at, 0.5);
            at += 0.55;
        }
        PlayUntil(*stage, [&] { return script->IsFinished() || skip->Visible(); }, 2000);
    }
    ASSERT_TRUE(skip->Visible()) << place->ParticlesAlive() << " of " << stage->ParticlesAliveAtStart() << " left";
    EXPECT_GT(place->ParticlesAlive(), 0) << "the last crumbs go with the button";
    // The button is tied to this share of the place's own particles at the start.
    EXPECT_GE(ProgressPanel()->TargetFill(), InteriorVacuumState::PlaceDoneShare);
    // The stage's progress counts finished places, and the only one here is not finished until the
    // button is pressed.
    EXPECT_FLOAT_EQ(stage->Progress, 0.0f) << "the place's share shows on the panel only";
    PlayUntil(*stage, [&] { return script->IsFinished(); });
    PressContinue();
    Frame(*stage);
    // The press clears what the vacuum had left, and the same frame completes the stage.
    EXPECT_EQ(place->ParticlesAlive(), 0);
    EXPECT_TRUE(stage->Completed);
    EXPECT_EQ(vacuumed, 1);
    stage->OnLeaveState(nullptr);
    EXPECT_EQ(ProgressPanel(), nullptr);
}

TEST_F(InteriorStagesTest, AMatIsFoamedScrubbedAndRinsedThenGoesBackToTheCar)
{
    job->CleanMats = Pending;
    BuildCar();
    // Takes the mat out without playing the disassembly stage, as the mats stage expects to find
    // it.
    car->DisassemblyCleanableInteriorElements();
    int& cleaned = Fired<Detailing::Signals::CarMatCleanedSignal>();
    auto* stage = MakeStage<CleanMatsState>();
    stage->OnEnterState(nullptr);
    // The stage starts with the mat on its way to the spot; the cleaning steps begin when it has
    // arrived.
    EXPECT_EQ(stage->State(), CleanMatsState::EState::AnimatingIn);
    EXPECT_TRUE(PanelShows(Icon::VacuumCleaner));
    EXPECT_EQ(Counter(), "1/1");
    ASSERT_TRUE(PlayUntil(*stage, [&] { return stage->State() == CleanMatsState::EState::Cleaning; }, 60));
    // While it is cleaned the mat hangs under the garage's spot, no longer under the car.
    EXPECT_EQ(mat->transform()->parent(), garageData->CarMatsCleaningPosition.get());
    auto* emitter = Active<Detailing::Tools::CarMatFoamEmitter>(EToolController::MatFoamEmitter);
    ASSERT_NE(emitter, nullptr);
    // The foam emitter is not among the tools BuildCar widens, so it gets the same 0.5 here.
    emitter->_paintSphere->SetRadius(0.5f);
    struct Step {
        CleanMatsState::ECleaningStage Stage;
        EToolController Tool;
        Icon Picture;
    };
    // The order matters: each round asserts the stage's current step before stroking, and the
    // press at the end of the round moves it on.
    for (const Step& step : {Step{CleanMatsState::ECleaningStage::Foam, EToolController::MatFoamEmitter, Icon::FoamGun},
                             Step{CleanMatsState::ECleaningStage::Cleaning, EToolController::MatPad, Icon::Polisher},
                             Step{CleanMatsState::ECleaningStage::Rinse, EToolController::MatPressureWasher, Icon::PressureWasher}}) {
        SCOPED_TRACE(static_cast<int>(step.Stage));
        ASSERT_EQ(stage->Stage(), step.Stage);
        EXPECT_NE(Active<Detailing::Tools::ADetailingTool>(step.Tool), nullptr);
        EXPECT_TRUE(PanelShows(step.Picture));
        Frame(*stage);
        // The rinse starts from whatever foam the pad already took off.
        if (step.Stage != CleanMatsState::ECleaningStage::Rinse)
            EXPECT_LT(ProgressPanel()->TargetFill(), 0.5f) << "a step's fill starts from its own coverage, never full";
        // Progress does not move between steps; a mat counts only when its last step is done.
        EXPECT_FLOAT_EQ(stage->Progress, 0.0f);
        ASSERT_TRUE(StrokeUntilContinue(*stage, *mat->transform(), 0.3f));
    }
    ASSERT_TRUE(PlayUntil(*stage, [&] { return stage->Completed; }, 60));
    EXPECT_EQ(cleaned, 1);
    stage->OnLeaveState(nullptr);
    EXPECT_EQ(ProgressPanel(), nullptr);
    EXPECT_EQ(mat->transform()->parent(), root->transform()) << "home, still taken out";
    EXPECT_FALSE(mat->gameObject()->activeSelf());
}


TEST_F(InteriorStagesTest, ADamagedSeatTakesFiveStepsAndTheLastTwoRemoveItsDamage)
{
    // Sandpaper and paint follow the water vacuum because BuildCar gives this seat a damaged spot.
    PlaySeatThroughItsSteps(true, 5);
}

TEST_F(InteriorStagesTest, ASeatWithoutDamageIsDoneAfterFoamPadAndWaterVacuum)
{
    // Three presses must be enough: the helper then expects completion with no further step, so a
    // sandpaper step offered here would fail the test.
    PlaySeatThroughItsSteps(false, 3);
}

TEST_F(InteriorStagesTest, TheDashboardIsFoamedBrushedAndWipedInPlace)
{
    job->CleanInteriorElements = Pending;
    BuildCar();
    int& cleaned = Fired<Detailing::Signals::InteriorElementCleanedSignal>();
    auto* stage = MakeStage<CleanInteriorElementsState>();
    stage->OnEnterState(nullptr);
    // Entering hands the view to the dashboard's own camera at once.
    EXPECT_EQ(dashboard->VirtualCamera()->priority(), Cameras::CamerasManager::ActiveCameraPriority);
    EXPECT_EQ(Counter(), "1/1");
    using S = CleanInteriorElementsState::ECleaningState;
    // Foam, brush and cloth in the stage's order, with each picture belonging to the tool of its
    // step.
    const std::tuple<S, EToolController, Icon> steps[] = {{S::Foam, EToolController::InteriorGenericElementFoam, Icon::Spray},
                                                          {S::Brush, EToolController::InteriorGenericElementBrush, Icon::FenderBrush},
                                                          {S::Rug, EToolController::InteriorGenericElementCloth, Icon::Rug}};
    for (const auto& [step, tool, picture] : steps) {
        SCOPED_TRACE(static_cast<int>(step));
        ASSERT_EQ(stage->CleaningState(), step);
        EXPECT_NE(Active<Detailing::Tools::ADetailingTool>(tool), nullptr);
        EXPECT_TRUE(PanelShows(picture));
        ASSERT_TRUE(StrokeUntilContinue(*stage, *dashboard->transform(), 0.3f));
    }
    // Checked with no further wait, unlike the mats and seats: nothing has to travel home, so the
    // frame after the last press completes the stage.
    EXPECT_TRUE(stage->Completed);
    EXPECT_EQ(cleaned, 1);
    stage->OnLeaveState(nullptr);
    EXPECT_EQ(ProgressPanel(), nullptr);
}

TEST_F(InteriorStagesTest, AssemblyShowsGhostsOfWhatIsOutAndPutsThemBackOnePerHold)
{
    job->CleanMats = Pending;
    job->CleanSeats = Pending;
    BuildCar();
    // Only the mat is taken out, though the job names the seat too, so the ghosts must follow what
    // is really missing and not the job.
    mat->Disassembly(false);
    int& assembled = Fired<Detailing::Signals::InteriorElementAssembledSignal>();
    auto* stage = MakeStage<InteriorAssemblyState>();
    stage->OnEnterState(nullptr);
    ASSERT_EQ(stage->Ghosts().size(), 1u) << "the seat was never taken out";
    Engine::Transform* ghost = stage->Ghosts().begin()->first;
    // The ghost has to mark the mat's home: its original local position, carried into the world
    // through its parent, within a millimetre-sized 0.001.
    EXPECT_LT((ghost->position() - mat->transform()->parent()->TransformPoint(mat->OriginalTransformState().LocalPosition)).magnitude(), 1e-3f);
    Frame(*stage);
    // The seat never left and counts as done, which makes one of two before any touch.
    EXPECT_FLOAT_EQ(stage->Progress, 0.5f);
    Hold(ghost->position(), 0.8);
    ASSERT_TRUE(PlayUntil(*stage, [&] { return stage->Completed; }));
    EXPECT_EQ(assembled, 1);
    // Putting the mat back removes its ghost, so the ghost pointer taken above must not be used
    // from here on.
    EXPECT_TRUE(stage->Ghosts().empty());
    EXPECT_EQ(mat->State(), ECarInteriorElementState::Assembled);
    EXPECT_TRUE(mat->gameObject()->activeSelf());
    stage->OnLeaveState(nullptr);
}

} // namespace
