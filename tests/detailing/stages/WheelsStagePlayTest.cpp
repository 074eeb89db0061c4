// The wheels stage played by touches in the whole game on a catalogue car: the fender arc
// followed point by point, each hole's button held, the rim sprayed and brushed clean.
#include "car/Car.h"
#include "car/elements/CarFenderMud.h"
#include "car/elements/CarWheel.h"
#include "car/elements/CarWheelRim.h"
#include "career/jobs/GameJob.h"
#include "core/catalogues/CarsCollection.h"
#include "core/facade/QZVEngine.h"
#include "core/signals/DetailingSignals.h"
#include "core/states/AppStatesManager.h"
#include "core/states/DetailingAppState.h"
#include "core/states/JobCompletedAppState.h"
#include "core/states/MainAppState.h"
#include "detailing/minigames/FenderCleaningMiniGame.h"
#include "detailing/minigames/FenderCleaningSlotButton.h"
#include "detailing/minigames/FollowArc.h"
#include "detailing/minigames/RimHolesMiniGame.h"
#include "detailing/stages/CleanWheelsState.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/io/Device.h"
#include "engine/render/Camera.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/EventSystem.h"
#include "services/consent/VQJ_Usercentrics_Manager.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/GameRun.h"
#include "tests/ui/hub/HubTouch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace {

using Career::EGameJobStage;
using Detailing::DetailingStates::CleanWheelsState;
using EStage = CleanWheelsState::EStage;
using GameFlowTesting::GameRun;
using Engine::Vector2;
using Engine::Vector3;

// Holds one world with one running game in it. EnterStage fills gameWorld, run, script and camera,
// and the helpers below use these without checking them, so a test calls it first and asserts that
// its result is not null.
class WheelsStagePlayTest : public Engine::Testing::FrameDriver {
protected:
    // The consent manager's state belongs to the class and outlives a world, so it is reset before
    // the game boots and once more after it is gone.
    WheelsStagePlayTest() { Services::Consent::VQJ_Usercentrics_Manager::ResetClassState(); }
    ~WheelsStagePlayTest() override
    {
        // The run was built on the world, so it goes first. Left to the member destructors, both
        // would still be alive while the class state and device defaults are reset below.
        run.reset();
        gameWorld.reset();
        Services::Consent::VQJ_Usercentrics_Manager::ResetClassState();
        Engine::Device::ResetToDefaults();
    }

    // Boots the game and plays into the wheels stage of a job on a real catalogue car.
    CleanWheelsState* EnterStage(const std::function<void(Cars::Car&)>& dress = {}, std::size_t carIndex = 1)
    {
        // Each failed step on the way returns null: the main state not reached, the job refused,
        // the stage not ready in time. A caller that enters again resets run and then gameWorld
        // beforehand, because this assignment destroys the old world.
        gameWorld = std::make_unique<Engine::World>();
        gameWorld->CreateScene("Test").Start();
        run.emplace(*gameWorld, GameFlowTesting::SaveWithGarage());
        if (!run->RunUntilIn<Core::States::MainAppState>())
            return nullptr;
        job = GameFlowTesting::Job({EGameJobStage::CleanWheels});
        // The first car is the quick stand-in without wheels; the next one is generated whole.
        job->Car.Id = Core::Catalogues::CarsCollection::Load().Values().at(carIndex).Id;
        job->IsActive = false;
        // An empty optional differs from Success, so a callback that has not run by the next check
        // counts as a refusal. No frame is stepped in between: the answer has to come during
        // AcceptJob itself.
        std::optional<Core::EAcceptJobResult> accepted;
        run->Resolve<Core::QZVEngine>()->AcceptJob(job, [&](Core::EAcceptJobResult r) { accepted = r; },
                                                   Core::EAcceptJobFlags::ForceFree);
        if (accepted != Core::EAcceptJobResult::Success)
            return nullptr;
        detailing = run->Resolve<Core::States::AppStatesManager>()->Get<Core::States::DetailingAppState>();
        // Being in the detailing state is not enough, it must also report itself ready. The limit
        // of 1200 frames turns a stuck load into a null result instead of an endless wait.
        if (!w().RunUntil([&] { return run->IsIn<Core::States::DetailingAppState>() && detailing->Ready(); }, 1200))
            return nullptr;
        // If the state machine stands at another kind of stage the cast gives null, which skips
        // the dressing and is returned as a failure.
        auto* stage = dynamic_cast<CleanWheelsState*>(detailing->stateMachine().CurrentState);
        if (stage && dress)
            dress(*stage->TargetCar);
        Engine::EventSystem::Of(w());
        script = &Engine::InputScript::AddTo(w());
        camera = run->Resolve<Engine::Camera>();
        return stage;
    }

    Engine::World& w() { return *gameWorld; }
    double Now() { return w().time().unscaledTime; }
    Vector2 ScreenOf(const Vector3& world) const
    {
        // The depth is dropped here, so a point behind the camera is not noticed; the framing test
        // reads z itself for that reason.
        const Vector3 p = camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // The finger that aims a tool at the world point (tools aim a little above the finger).
    Vector2 FingerFor(const Vector3& world) const
    {
        // The finger goes 0.15 of the screen height below the target: a point seen at viewport
        // height 0.5 needs a finger at 0.35. ScreenOf has no such shift and serves the arc, which
        // is touched directly.
        const Vector3 v = camera->WorldToViewportPoint(world);
        const Vector3 p = camera->ViewportToScreenPoint({v.x, v.y - 0.15f, 0.0f});
        return {p.x, p.y};
    }
    // The event is stamped a millisecond ahead of the current time, so it waits for a coming
    // frame. Callers must step the world before they look for its effect.
    void Touch(Engine::TouchPhase phase, Vector2 at, int finger = 0) { script->TouchAt(Now() + 0.001, finger, phase, at); }

    // The finger slides from point to point along the arc, as it is, until none is left.
    void FollowTheArc(Detailing::Tools::FollowArc& arc)
    {
        Vector3 next;
        // A failed assertion in a void helper leaves only this helper; the test itself runs on. An
        // arc with no point left fails here.
        ASSERT_TRUE(arc.NextPointWorld(next));
        Touch(Engine::TouchPhase::Began, ScreenOf(next));
        // NextPointWorld both tells whether a point is left and moves the target on to it. The
        // guard ends the slide after 200 moves if a point never counts as reached.
        for (int guard = 0; guard < 200 && arc.NextPointWorld(next); ++guard) {
            Touch(Engine::TouchPhase::Moved, ScreenOf(next));
            Step(2);
        }
        Touch(Engine::TouchPhase::Ended, ScreenOf(next));
        Step(2);
    }
    void HoldEveryHole(Detailing::Tools::RimHolesMiniGame& game)
    {
        // The front entry is read afresh on each pass, so the loop relies on a finished hole
        // leaving the map. A hole that stays is pressed again, up to twenty presses in all.
        for (int guard = 0; guard < 20 && !game.ButtonsMap().empty(); ++guard) {
            const Vector2 at = HubTesting::ScreenCenterOf(*game.ButtonsMap().front().second);
            Touch(Engine::TouchPhase::Began, at);
            StepSeconds(1.2);
            Touch(Engine::TouchPhase::Ended, at);
            Step(2);
        }
    }
    void Step(int frames = 1) { w().StepFrames(frames); }
    void StepSeconds(double seconds) { w().StepSeconds(seconds); }

    // Plays whatever step the stage is at until it completes or nothing moves on.
    void Play(CleanWheelsState& stage, std::vector<EStage>& steps)
    {
        // The rim is read once, before the first round, so Play handles a single wheel. The tests
        // that call it first assert that the stage chose exactly one.
        Cars::CarElements::CarWheelRim* rim = stage.CurrentWheel()->CarWheelRim();
        for (int round = 0; round < 12 && !stage.Completed; ++round) {
            // A step is written down only when it differs from the last one noted. A fender that
            // needs two rounds gives one BrushFender entry, so the list compares as an order of
            // steps and not as a count of rounds.
            if (steps.empty() || steps.back() != stage.Stage())
                steps.push_back(stage.Stage());
            StepSeconds(1.0); // the camera settles on the wheel
            switch (stage.Stage()) {
            case EStage::BrushFender:
                FollowTheArc(*rim->FenderCleaningMiniGame()->GetFollowArc());
                break;
            case EStage::BrushRimHoles:
                // This game is resolved from the running game, while the fender game comes from
                // the wheel's own rim.
                HoldEveryHole(*run->Resolve<Detailing::Tools::RimHolesMiniGame>());
                break;
            case EStage::Spray:
                // The stage is asked before each tap, so tapping ends as soon as spraying is done
                // and no spare tap reaches the brushing step.
                for (int tap = 0; tap < 6 && stage.Stage() == EStage::Spray; ++tap) {
                    script->Tap(Now() + 0.01, FingerFor(rim->GetWorldCenter()));
                    StepSeconds(0.4);
                }
                break;
            case EStage::Brush: {
                const Vector3 centre = rim->GetWorldCenter();
                const Vector2 middle = FingerFor(centre);
                Touch(Engine::TouchPhase::Began, middle);
                // Scrubbing ends when the completion animation starts, not at Completed, which is
                // waited for after the finger lifts.
                for (int i = 0; i < 600 && !stage.ShowingCompletedAnimation(); ++i) {
                    // The finger turns 0.4 radians a frame on a circle of 25 pixels, so a full
                    // turn takes about 16 frames and the 600 frames allow some 38 turns.
                    const float a = static_cast<float>(i) * 0.4f;
                    Touch(Engine::TouchPhase::Moved, middle + Vector2(std::cos(a), std::sin(a)) * 25.0f);
                    Step();
                }
                Touch(Engine::TouchPhase::Ended, middle);
                w().RunUntil([&] { return stage.Completed; }, 600);
                break;
            }
            }
        }
    }

    std::unique_ptr<Engine::World> gameWorld;
    // Optional, so that the run can start after the world exists and be replaced for each car in
    // the framing test.
    std::optional<GameRun> run;
    // The same object is handed to the game and kept here, which lets a test read the job's result
    // after the detailing state has been left.
    std::shared_ptr<Career::GameJob> job;
    // This pointer and the two below own nothing. They belong to the current game, are stale once
    // run and gameWorld are reset, and are set again by EnterStage.
    Core::States::DetailingAppState* detailing = nullptr;
    Engine::InputScript* script = nullptr;
    Engine::Camera* camera = nullptr;
};

TEST_F(WheelsStagePlayTest, TouchesPlayAWheelWithFenderMudThroughEveryStepToTheEnd)
{
    CleanWheelsState* stage = EnterStage();
    ASSERT_NE(stage, nullptr);
    int cleaned = 0;
    // Subscribed before the first touch so that no signal is missed; the count then shows that the
    // wheel was reported once and not once per step.
    run->Resolve<Engine::SignalBus>()->Subscribe<Detailing::Signals::WheelCleanedSignal>([&] { ++cleaned; });
    ASSERT_EQ(stage->Wheels().size(), 1u);
    Cars::CarElements::CarWheel* wheel = stage->CurrentWheel();
    // The mud is what makes BrushFender the first expected step, so it is checked before playing.
    ASSERT_TRUE(wheel->HasMud());
    ASSERT_NE(wheel->CarWheelRim()->FenderCleaningMiniGame(), nullptr) << "every generated wheel has its fender game";
    EXPECT_TRUE(wheel->Mud()->gameObject()->activeSelf());

    std::vector<EStage> steps;
    Play(*stage, steps);
    EXPECT_EQ(steps, (std::vector<EStage>{EStage::BrushFender, EStage::BrushRimHoles, EStage::Spray, EStage::Brush}));
    EXPECT_FALSE(wheel->Mud()->gameObject()->activeSelf()) << "the fender was wiped";
    EXPECT_EQ(wheel->CarWheelRim()->GetDirtLevel(), 0.0f);
    EXPECT_EQ(cleaned, 1);
    // The job was made with the wheels stage alone, so completing that stage has to finish the
    // whole job.
    ASSERT_TRUE(run->RunUntilIn<Core::States::JobCompletedAppState>(30));
    EXPECT_TRUE(job->CleanWheels.Completed);
}

TEST_F(WheelsStagePlayTest, AWheelWithoutFenderMudStartsAtTheHolesAndExcludedWheelsAreNeverChosen)
{
    CleanWheelsState* stage = EnterStage([](Cars::Car& car) {
        // The third argument of Set excludes a wheel. With four wheels, 0 to 2 keep their mud and
        // are excluded, while wheel 3 gets null mud and takes part.
        for (std::size_t i = 0; i < car.Wheels.size(); ++i) {
            auto* wheel = car.Wheels[i];
            // Only the last wheel takes part, and its fender is clean.
            wheel->Set(wheel->CarWheelRim(), i + 1 == car.Wheels.size() ? nullptr : wheel->Mud(), i + 1 != car.Wheels.size());
        }
    });
    ASSERT_NE(stage, nullptr);
    Cars::Car& car = *stage->TargetCar;
    // The stage was entered before the wheels were changed: enter it again as a new job would,
    // with the rim dirty again (leaving cleaned it).
    stage->OnLeaveState(nullptr);
    // Removing a negative amount puts dirt back. Without it the rim would enter the stage at the
    // zero level that leaving gave it.
    car.Wheels.back()->CarWheelRim()->RemoveDirt(-1.0f);
    stage->OnEnterState(nullptr);
    ASSERT_EQ(stage->Wheels().size(), 1u);
    EXPECT_EQ(stage->CurrentWheel(), car.Wheels.back());
    std::vector<EStage> steps;
    Play(*stage, steps);
    EXPECT_EQ(steps, (std::vector<EStage>{EStage::BrushRimHoles, EStage::Spray, EStage::Brush}));
    EXPECT_TRUE(stage->Completed);
}

// The fender arc is followed point by point: one point off the screen and the stage can never
// end. Every wheel of every generated car, the big ones' too, is framed with its whole arc.
TEST_F(WheelsStagePlayTest, EveryWheelOfEveryCarIsFramedWithItsWholeFenderArc)
{
    // Counting starts at 1 below because the car at index 0 has no wheels to frame.
    const std::size_t cars = Core::Catalogues::CarsCollection::Load().Values().size();
    for (std::size_t carIndex = 1; carIndex < cars; ++carIndex) {
        CleanWheelsState* stage = EnterStage({}, carIndex);
        ASSERT_NE(stage, nullptr) << carIndex;
        Cars::Car& car = *stage->TargetCar;
        // Each wheel in turn is the only one not excluded, which forces the stage to choose it.
        // Otherwise the camera would be checked only on the wheel the stage happens to pick.
        for (std::size_t only = 0; only < car.Wheels.size(); ++only) {
            for (std::size_t i = 0; i < car.Wheels.size(); ++i) {
                auto* wheel = car.Wheels[i];
                wheel->Set(wheel->CarWheelRim(), wheel->Mud(), i != only);
            }
            stage->OnLeaveState(nullptr);
            // The dirt goes back after leaving, which cleans the rims, and before entering, which
            // has to find the wheel still to be done.
            car.Wheels[only]->CarWheelRim()->RemoveDirt(-1.0f);
            stage->OnEnterState(nullptr);
            ASSERT_EQ(stage->CurrentWheel(), car.Wheels[only]);
            ASSERT_EQ(stage->Stage(), EStage::BrushFender);
            StepSeconds(1.0); // the camera settles on the wheel
            const auto& arc = *car.Wheels[only]->CarWheelRim()->FenderCleaningMiniGame()->GetFollowArc();
            const float width = static_cast<float>(camera->pixelWidth());
            const float height = static_cast<float>(camera->pixelHeight());
            // One margin serves all four sides, taken from the width: on a screen 1000 pixels
            // wide, x must lie between 20 and 980, and y must stay 20 pixels from the top and
            // bottom.
            const float edge = 0.02f * width; // a finger can still reach it
            for (const Vector3& local : arc.Points()) {
                // The points are local to the arc, so they pass through its transform before
                // projection. A point behind the camera can still project inside the screen, hence
                // the check on z.
                const Vector3 p = camera->WorldToScreenPoint(arc.transform()->TransformPoint(local));
                EXPECT_TRUE(p.z > 0.0f && p.x >= edge && p.x <= width - edge && p.y >= edge && p.y <= height - edge)
                    << car.CarId() << " wheel " << only << ": an arc point at " << p.x << ", " << p.y << " of " << width
                    << " x " << height;
            }
        }
        // The next pass boots a new game for the next car, so this one is taken down here, the run
        // before its world.
        run.reset();
        gameWorld.reset();
    }
}

// With all wheels excluded the stage has nothing to choose. No frame is stepped after entering, so
// it must complete within OnEnterState itself; otherwise a job on such a car could never move on.
TEST_F(WheelsStagePlayTest, ACarWithNoWheelTakingPartCompletesAtOnceWithANote)
{
    CleanWheelsState* stage = EnterStage();
    ASSERT_NE(stage, nullptr);
    Cars::Car& car = *stage->TargetCar;
    for (auto* wheel : car.Wheels)
        wheel->Set(wheel->CarWheelRim(), wheel->Mud(), true);
    stage->OnLeaveState(nullptr);
    stage->OnEnterState(nullptr);
    EXPECT_TRUE(stage->Completed);
    EXPECT_EQ(stage->Progress, 1.0f);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Info, "The car has no wheel taking part in cleaning; the stage is complete"));
}

TEST_F(WheelsStagePlayTest, LeavingEarlyCleansEveryRimAndStopsEveryFenderGame)
{
    CleanWheelsState* stage = EnterStage();
    ASSERT_NE(stage, nullptr);
    StepSeconds(0.5);
    // Kept before leaving, so that the same game is seen playing first and stopped afterwards.
    auto* game = stage->CurrentWheel()->CarWheelRim()->FenderCleaningMiniGame();
    EXPECT_TRUE(game->IsPlaying);
    stage->OnLeaveState(nullptr);
    EXPECT_FALSE(game->IsPlaying);
    // The loop covers all the car's wheels, not just the one the stage chose: leaving must clean
    // the untouched rims too.
    for (auto* wheel : stage->TargetCar->Wheels)
        EXPECT_EQ(wheel->CarWheelRim()->GetDirtLevel(), 0.0f);
}

} // namespace
