// The HUD in a running job, through touches: the arrows turn the wash stage's view, and the
// strip and the progress bar follow the stages as they start, progress and complete.
#include "core/facade/QZVEngine.h"
#include "core/states/AppStatesManager.h"
#include "core/states/DetailingAppState.h"
#include "core/states/MainAppState.h"
#include "core/ui/UIManager.h"
#include "detailing/stages/ACameraTourExteriorState.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/io/Device.h"
#include "services/consent/VQJ_Usercentrics_Manager.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/GameRun.h"
#include "tests/ui/hub/HubTouch.h"
#include "ui/gameplay/DetailingPanel.h"
#include "ui/gameplay/NextPreviousButtonsPanel.h"
#include "ui/gameplay/StageProgressBar.h"
#include "ui/gameplay/TouchOperationController.h"
#include "detailing/tools/ICrosshairController.h"
#include "engine/input/InputScript.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Career::EGameJobStage;
using Core::States::DetailingAppState;
using GameFlowTesting::GameRun;
using State = UI::DetailingStageInfo::EState;

class DetailingHudFlowTest : public Engine::Testing::FrameDriver {
protected:
    // The consent manager keeps its state in the class, so it is reset before and after each test;
    // otherwise one run would carry over into the next.
    DetailingHudFlowTest() { Services::Consent::VQJ_Usercentrics_Manager::ResetClassState(); }
    ~DetailingHudFlowTest() override
    {
        // The game is torn down first, so that nothing it does while closing can change the class
        // state or the device settings after they have been reset.
        run.reset();
        Services::Consent::VQJ_Usercentrics_Manager::ResetClassState();
        Engine::Device::ResetToDefaults();
    }

    // A wash job taken through the facade, played up to its first stage.
    DetailingAppState* StartWashJob()
    {
        run.emplace(world(), GameFlowTesting::SaveWithGarage());
        EXPECT_TRUE(run->RunUntilIn<Core::States::MainAppState>());
        EXPECT_TRUE(HubTesting::WaitForLoadingScreen(world(), *run));
        job = GameFlowTesting::Job({EGameJobStage::ExteriorFoam, EGameJobStage::PressureWasher});
        job->IsActive = false;
        // The result callback is left empty; whether the job was accepted shows in the wait below,
        // which needs the detailing state to be entered.
        run->Resolve<Core::QZVEngine>()->AcceptJob(job, [](Core::EAcceptJobResult) {}, Core::EAcceptJobFlags::ForceFree);
        auto* detailing = run->Resolve<Core::States::AppStatesManager>()->Get<DetailingAppState>();
        // Being in the state is not enough: the tests read the current stage straight after this,
        // so the wait goes on until detailing also reports that it is ready.
        EXPECT_TRUE(RunUntil([&] { return run->IsIn<DetailingAppState>() && detailing->Ready(); }, 900));
        return detailing;
    }
    template <typename T>
    T* Panel()
    {
        return run->Resolve<UI::UIManager>()->Get<T>(false);
    }
    Detailing::DetailingStates::ACameraTourExteriorState* Tour(DetailingAppState& detailing)
    {
        // Gives null when the current stage is not a camera tour. The pointer belongs to the state
        // machine and stands for the stage at the time of the call, so ask again after a stage
        // change.
        return dynamic_cast<Detailing::DetailingStates::ACameraTourExteriorState*>(detailing.stateMachine().CurrentState);
    }

    // Optional, so that the game can be built inside a test and destroyed early in the destructor.
    std::optional<GameRun> run;
    std::shared_ptr<Career::GameJob> job;
};

TEST_F(DetailingHudFlowTest, TheArrowsTurnTheWashStagesView)
{
    DetailingAppState* detailing = StartWashJob();
    ASSERT_NE(detailing, nullptr);
    auto* tour = Tour(*detailing);
    ASSERT_NE(tour, nullptr);
    auto* arrows = Panel<UI::NextPreviousButtonsPanel>();
    ASSERT_NE(arrows, nullptr);
    ASSERT_TRUE(arrows->gameObject()->activeSelf());
    // The test car brings no views of its own: three around it.
    Cameras::VirtualCameraMultipleCameras::CameraList views;
    // The views stand at x = -4, 0 and 4. Three is the least that tells the directions apart: with
    // two, next and previous would lead to the same view.
    for (int i = 0; i < 3; ++i) {
        auto* view = Create("View" + std::to_string(i))->AddComponent<Engine::VirtualCamera>();
        view->transform()->SetPosition({4.0f * static_cast<float>(i - 1), 1.5f, -5.0f});
        views.emplace_back(view);
    }
    tour->CameraRig()->SetCameras(views);
    tour->CameraRig()->SetCurrentCamera(0);
    // The car's loading screen fades out over the first frames of the stage.
    ASSERT_TRUE(HubTesting::WaitForLoadingScreen(world(), *run));
    const int count = static_cast<int>(views.size());
    // Read after the wait and not assumed to be 0, so the checks below are relative to wherever
    // the rig stands by then.
    const int first = tour->CameraRig()->CurrentCameraIndex();

    HubTesting::Tap(world(), *arrows->NextButton());
    EXPECT_EQ(tour->CameraRig()->CurrentCameraIndex(), (first + 1) % count);
    // Two taps back undo the step forward and go one further. From view 0 the path is 1, 0, 2, and
    // (0 + 3 - 1) % 3 gives 2; adding the count keeps the remainder from going negative.
    HubTesting::Tap(world(), *arrows->PreviousButton());
    HubTesting::Tap(world(), *arrows->PreviousButton());
    EXPECT_EQ(tour->CameraRig()->CurrentCameraIndex(), (first + count - 1) % count);
    // Only the degree sign is looked for, because the number depends on the angles between the
    // views.
    EXPECT_NE(arrows->NextButtonText()->text().find("\u00B0"), std::string::npos) << "the turn's degrees are shown";
}

TEST_F(DetailingHudFlowTest, TheStripAndTheBarFollowTheStages)
{
    DetailingAppState* detailing = StartWashJob();
    ASSERT_NE(detailing, nullptr);
    auto* hud = Panel<UI::DetailingPanel>();
    ASSERT_NE(hud, nullptr);
    ASSERT_EQ(hud->StageCount(), 2);
    EXPECT_EQ(hud->FindStage(EGameJobStage::ExteriorFoam)->State(), State::Current);
    EXPECT_EQ(hud->FindStage(EGameJobStage::PressureWasher)->State(), State::Idle);
    world().StepFrames(3);
    // The target is compared and not the fill, which eases toward it and may lag behind for some
    // frames.
    EXPECT_FLOAT_EQ(hud->ProgressBar()->TargetProgress(), detailing->stateMachine().CurrentState->Progress);

    // Skipping ends the foam stage without washing. Within three frames the flow has to mark it
    // completed and make the pressure washer current.
    Tour(*detailing)->Skip();
    world().StepFrames(3);
    EXPECT_EQ(hud->FindStage(EGameJobStage::ExteriorFoam)->State(), State::Completed);
    EXPECT_TRUE(hud->FindStage(EGameJobStage::ExteriorFoam)->CompletedMarkShown());
    EXPECT_EQ(hud->FindStage(EGameJobStage::PressureWasher)->State(), State::Current);
    // The current state is fetched anew, since the state machine has moved on to another stage.
    EXPECT_FLOAT_EQ(hud->ProgressBar()->TargetProgress(), detailing->stateMachine().CurrentState->Progress);
}

TEST_F(DetailingHudFlowTest, TheHoldRingAndTheCrosshairReachTheStagesAndTools)
{
    ASSERT_NE(StartWashJob(), nullptr);
    // Both the ring and the crosshair come from the game's own container, the crosshair through
    // the interface that the tools know.
    auto* ring = run->Resolve<UI::TouchOperationController>();
    ASSERT_NE(ring, nullptr);
    EXPECT_NE(run->main().TryResolve<Detailing::Tools::ICrosshairController>(), nullptr);
    // Held on the car through the game's own input.
    ring->SetDuration(0.1f);
    const Engine::Vector2 middle(540.0f, 1100.0f);
    // A drag from a point to itself is a finger held still. It starts 0.02 s ahead, so the press
    // is yet to come when the loop begins.
    Engine::InputScript::AddTo(world()).Drag(middle, middle, world().time().unscaledTime + 0.02, 0.5);
    bool confirmed = false;
    // The loop stops at the first true, because a hold is confirmed by a single answer and a
    // further call would overwrite it with false.
    for (int i = 0; i < 30 && !confirmed; ++i) {
        world().Step();
        confirmed = ring->Proceed();
    }
    EXPECT_TRUE(confirmed);
    EXPECT_TRUE(ring->RingVisible());
}

} // namespace
