/*
 * Runs the game flow from boot on, checking which app state a save and its tutorial steps lead to
 * and how a job moves through detailing, completion and back to the hub. Boot gives each run a new
 * world and a GameRun over the given save; with no tutorial steps the tutorial counts as
 * completed. The tests then act through the resolved services, mostly the QZVEngine facade, and
 * let the world run until a state is reached. Save and job objects are shared with the game, so
 * results can be read straight from them.
 */
#include "career/jobs/GameJob.h"
#include "career/jobs/GameJobsSystem.h"
#include "core/save/IPersistentManager.h"
#include "core/states/AppStatesManager.h"
#include "core/ui/UIManager.h"
#include "core/facade/QZVEngine.h"
#include "core/save/GameState.h"
#include "core/signals/DetailingSignals.h"
#include "core/signals/GameSignals.h"
#include "core/states/BuyFirstGarageAppState.h"
#include "core/states/DetailingAppState.h"
#include "core/states/JobCompletedAppState.h"
#include "core/states/MainAppState.h"
#include "detailing/stages/CleanMatsState.h"
#include "detailing/stages/CleanWheelsState.h"
#include "engine/io/Device.h"
#include "engine/signals/SignalBus.h"
#include "services/consent/VQJ_Usercentrics_Manager.h"
#include "tests/support/GameRun.h"
#include "tests/support/FrameDriver.h"
#include "ui/gameplay/DetailingPanel.h"

#include <optional>

using namespace Core::States;
using Career::EGameJobStage;
using GameFlowTesting::GameRun;
using GameFlowTesting::Job;
using GameFlowTesting::SaveWithGarage;
using Tutorial::EGameLocation;
using Tutorial::TutorialStep;

namespace {

class GameFlowTest : public Engine::Testing::FrameDriver {
protected:
    // The consent manager keeps static state that outlives a world, so it is cleared before and
    // after each test and again in each Boot.
    GameFlowTest() { Services::Consent::VQJ_Usercentrics_Manager::ResetClassState(); }
    ~GameFlowTest() override
    {
        Reset();
        Services::Consent::VQJ_Usercentrics_Manager::ResetClassState();
        Engine::Device::ResetToDefaults();
    }
    // Every run of the game gets a world of its own, as a restart of the app does.
    GameRun& Boot(std::shared_ptr<Persistent::GameState> save, std::vector<TutorialStep> steps = {})
    {
        // The old run goes before the static state is cleared and a new world is made, so the two
        // games don't overlap.
        Reset();
        Services::Consent::VQJ_Usercentrics_Manager::ResetClassState();
        gameWorld = std::make_unique<Engine::World>();
        gameWorld->CreateScene("Test").Start();
        run.emplace(*gameWorld, std::move(save), std::move(steps));
        return *run;
    }
    void Reset()
    {
        // The run was built on the world by reference, so it must be destroyed first; the member
        // order below gives the same result, as members are destroyed in reverse.
        run.reset();
        gameWorld.reset();
    }
    Engine::World& w() { return *gameWorld; }

    std::unique_ptr<Engine::World> gameWorld;
    std::optional<GameRun> run;
};

TEST_F(GameFlowTest, StartUpRoutingTable)
{
    struct Case {
        const char* why;
        std::function<void(Persistent::GameState&)> prepare;
        std::vector<TutorialStep> steps; // none: the tutorial is completed
        const char* firstState;
    };
    // Builds the prepare step for an unfinished or a completed current job; completed is captured
    // by value because the returned lambda outlives this call.
    auto currentJob = [](bool completed) {
        return [completed](Persistent::GameState& save) {
            save.CurrentJob = Job({EGameJobStage::ExteriorFoam});
            save.CurrentJob->Completed = completed;
        };
    };
    // The completed current job is there to compete: alone it would lead to JobCompletedAppState,
    // so reaching DetailingAppState shows that the special job comes first.
    auto specialJob = [](Persistent::GameState& save) {
        save.Contracts->SelectedSpecialJob = Job({EGameJobStage::ExteriorFoam});
        save.CurrentJob = Job({EGameJobStage::CleanWheels});
        save.CurrentJob->Completed = true;
    };
    auto noGarage = [](Persistent::GameState& save) {
        save.Garages->OwnedGarages->clear();
        save.Garages->SelectedGarageIndex = 0;
    };
    // Onboarding rows pass one step each. The step's location picks the state when the save holds
    // no job; with a job, the firstGarage rows go where the job leads.
    const std::vector<TutorialStep> firstGarage{TutorialStep(EGameLocation::WorldMapFirstGarage)};
    const std::vector<TutorialStep> jobCompletedStep{TutorialStep(EGameLocation::JobCompletedBeforeRewards)};
    const std::vector<TutorialStep> hubStep{TutorialStep(EGameLocation::MainState)};
    const Case cases[] = {
        {"an active contract special job goes to detailing", specialJob, {}, "DetailingAppState"},
        {"a completed current job goes to job completed", currentJob(true), {}, "JobCompletedAppState"},
        {"an unfinished current job waits in the hub", currentJob(false), {}, "MainAppState"},
        {"no job: the hub", [](Persistent::GameState&) {}, {}, "MainAppState"},
        {"no garage owned (a first boot): buying the first one", noGarage, {}, "BuyFirstGarageAppState"},
        {"onboarding: the special job first", specialJob, firstGarage, "DetailingAppState"},
        {"onboarding: a completed job", currentJob(true), firstGarage, "JobCompletedAppState"},
        {"onboarding: an unfinished job resumes its detailing", currentJob(false), firstGarage, "DetailingAppState"},
        {"onboarding at the first garage step", [](Persistent::GameState&) {}, firstGarage, "BuyFirstGarageAppState"},
        {"onboarding at a job-completed step", [](Persistent::GameState&) {}, jobCompletedStep, "JobCompletedAppState"},
        {"onboarding at a hub step", [](Persistent::GameState&) {}, hubStep, "MainAppState"},
    };
    for (const Case& c : cases) {
        auto save = SaveWithGarage();
        c.prepare(*save);
        GameRun& game = Boot(save, c.steps);
        // The first request is InitAppState and the second is the routing decision, so two
        // requests are enough to judge a row.
        ASSERT_TRUE(w().RunUntil([&] { return game.Requested().size() >= 2; }, 300)) << c.why;
        EXPECT_EQ(game.Requested()[0], "InitAppState") << c.why;
        EXPECT_EQ(game.Requested()[1], c.firstState) << c.why;
        // Holds for the first row alone: the other rows that lead to detailing have onboarding
        // steps, and their flag is not checked.
        if (std::string(c.firstState) == "DetailingAppState" && c.steps.empty()) {
            EXPECT_TRUE(game.Resolve<AppStatesManager>()->Get<DetailingAppState>()->Request->ForceJobCompletion) << c.why;
        }
        Reset();
    }
}

TEST_F(GameFlowTest, OnboardingKeepsAutomaticSavingOffAndTheCompletedTutorialTurnsItOn)
{
    GameRun& game = Boot(SaveWithGarage(), {TutorialStep(EGameLocation::MainState)});
    ASSERT_TRUE(game.RunUntilIn<MainAppState>());
    auto* persistent = game.Resolve<Persistent::IPersistentManager>();
    EXPECT_FALSE(persistent->CanBeSaved<Persistent::GameState>());
    Reset();
    // Boot destroys the first run, so game and persistent must not be used from here on.
    GameRun& done = Boot(SaveWithGarage());
    ASSERT_TRUE(done.RunUntilIn<MainAppState>());
    EXPECT_TRUE(done.Resolve<Persistent::IPersistentManager>()->CanBeSaved<Persistent::GameState>());
}

TEST_F(GameFlowTest, AJobAcceptedThroughTheFacadeRunsItsStagesIntoJobCompletedAndBackToTheHub)
{
    GameRun& game = Boot(SaveWithGarage());
    ASSERT_TRUE(game.RunUntilIn<MainAppState>());
    auto* bus = game.Resolve<Engine::SignalBus>();
    int tasksCompleted = 0;
    int jobsCompleted = 0;
    bus->Subscribe<Detailing::Signals::DetailingTaskCompletedSignal>([&] { ++tasksCompleted; });
    bus->Subscribe<Core::Signals::GameJobCompletedSignal>([&] { ++jobsCompleted; });

    // The foam was done before: the run resumes at the wheels.
    auto job = Job({EGameJobStage::ExteriorFoam, EGameJobStage::CleanWheels, EGameJobStage::CleanMats});
    job->IsActive = false;
    job->ExteriorFoam.Completed = true;
    std::optional<Core::EAcceptJobResult> accepted;
    game.Resolve<Core::QZVEngine>()->AcceptJob(job, [&](Core::EAcceptJobResult r) { accepted = r; }, Core::EAcceptJobFlags::ForceFree);
    // The result is compared before any Step, so AcceptJob has to call back within the call.
    ASSERT_EQ(accepted, Core::EAcceptJobResult::Success);
    auto* detailing = game.Resolve<AppStatesManager>()->Get<DetailingAppState>();
    ASSERT_TRUE(w().RunUntil([&] { return game.IsIn<DetailingAppState>() && detailing->Ready(); }, 600));

    EXPECT_EQ(detailing->Stages(), (std::vector<EGameJobStage>{EGameJobStage::ExteriorFoam, EGameJobStage::CleanWheels,
                                                                EGameJobStage::CleanMats}));
    // Stages keeps the finished foam at index 0, so the wheels are index 1.
    EXPECT_EQ(detailing->CurrentStage(), 1);
    auto* wheels = dynamic_cast<Detailing::DetailingStates::CleanWheelsState*>(detailing->stateMachine().CurrentState);
    ASSERT_NE(wheels, nullptr);
    EXPECT_EQ(wheels->TargetGameJob, job);
    EXPECT_NE(wheels->TargetCar, nullptr);
    auto* panel = game.Resolve<UI::UIManager>()->Get<UI::DetailingPanel>(false);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->FindStage(EGameJobStage::ExteriorFoam)->State(), UI::DetailingStageInfo::EState::Completed);
    EXPECT_EQ(panel->FindStage(EGameJobStage::CleanWheels)->State(), UI::DetailingStageInfo::EState::Current);
    EXPECT_TRUE(panel->BackButtonVisible()) << "the tutorial is completed and the job is not forced";

    // A Step follows each Skip so that the state machine can move on before the checks.
    wheels->Skip();
    w().Step();
    EXPECT_TRUE(job->CleanWheels.Completed);
    EXPECT_FALSE(job->CleanMats.Completed);
    // The foam stage was marked as done by hand and raised no signal, so the wheels are the first
    // task counted.
    EXPECT_EQ(tasksCompleted, 1);
    EXPECT_NE(dynamic_cast<Detailing::DetailingStates::CleanMatsState*>(detailing->stateMachine().CurrentState), nullptr);
    EXPECT_EQ(wheels->TargetGameJob, job) << "the stages keep their job until detailing is left";

    detailing->stateMachine().CurrentState->Skip();
    w().Step();
    EXPECT_TRUE(job->CleanMats.Completed);
    EXPECT_TRUE(job->Completed);
    EXPECT_EQ(tasksCompleted, 2);
    ASSERT_TRUE(game.RunUntilIn<JobCompletedAppState>(5));
    EXPECT_EQ(wheels->TargetGameJob, nullptr) << "leaving detailing clears every stage";

    auto* completed = game.Resolve<AppStatesManager>()->Get<JobCompletedAppState>();
    // Reaching the state is not enough: the delivery request is held back until CanContinue
    // reports true.
    ASSERT_TRUE(w().RunUntil([&] { return completed->CanContinue(); }, 900));
    // The same request is made twice with no frame between, so the second one arrives before the
    // state can change and must not deliver again.
    completed->OnDeliveryRequest(Career::EJobPriceType::Gold);
    completed->OnDeliveryRequest(Career::EJobPriceType::Gold);
    ASSERT_TRUE(game.RunUntilIn<MainAppState>(300));
    EXPECT_EQ(jobsCompleted, 1) << "one delivery per job";
    std::shared_ptr<Career::GameJob> current;
    EXPECT_FALSE(game.Resolve<Career::GameJobsSystem>()->TryGetCurrentJob(current)) << "the current job was cleared";
}

TEST_F(GameFlowTest, AJobWithNoStageToPlayGoesStraightToJobCompleted)
{
    auto save = SaveWithGarage();
    // An empty stage list leaves nothing to play, so the job ends up completed without any stage
    // being skipped by the test.
    save->CurrentJob = Job({});
    GameRun& game = Boot(save);
    ASSERT_TRUE(game.RunUntilIn<MainAppState>());
    game.Resolve<Core::QZVEngine>()->StartDetailing(save->CurrentJob);
    ASSERT_TRUE(game.RunUntilIn<JobCompletedAppState>(300));
    EXPECT_TRUE(save->CurrentJob->Completed);
}

TEST_F(GameFlowTest, ACarThatFailsToLoadSendsDetailingBackToTheHubWithTheJobKept)
{
    auto save = SaveWithGarage();
    save->CurrentJob = Job({EGameJobStage::ExteriorFoam});
    // An id that no car has makes the load fail after detailing has been requested.
    save->CurrentJob->Car.Id = "no_such_car";
    GameRun& game = Boot(save);
    ASSERT_TRUE(game.RunUntilIn<MainAppState>());
    game.Resolve<Core::QZVEngine>()->StartDetailing(save->CurrentJob);
    ASSERT_TRUE(game.RunUntilIn<MainAppState>(300));
    // Ending in MainAppState alone would not show that detailing was tried, so the request before
    // the last one is checked too. The size check guards the size() - 2 index, which would wrap
    // around for a list of one.
    ASSERT_GE(game.Requested().size(), 2u);
    EXPECT_EQ(game.Requested()[game.Requested().size() - 2], "DetailingAppState");
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "The car of job " + save->CurrentJob->Guid +
                                                            " could not be loaded; back to the hub"));
    // The failed load leaves the job active and unfinished, so the facade would not refuse it as
    // inactive on another try.
    EXPECT_TRUE(save->CurrentJob->IsActive);
    EXPECT_FALSE(save->CurrentJob->Completed);
}

TEST_F(GameFlowTest, InactiveJobsAreRefusedByTheFacade)
{
    GameRun& game = Boot(SaveWithGarage());
    ASSERT_TRUE(game.RunUntilIn<MainAppState>());
    auto job = Job({EGameJobStage::ExteriorFoam});
    job->IsActive = false;
    game.Resolve<Core::QZVEngine>()->StartDetailing(job);
    // Both calls are refused by the same rule, each with its own error; the state is checked after
    // a Step in case a change came a frame late.
    game.Resolve<Core::QZVEngine>()->StartTuning(job);
    w().Step();
    EXPECT_TRUE(game.IsIn<MainAppState>());
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "Cannot start detailing with inactive game job"));
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "Cannot start tuning with inactive game job"));
}

} // namespace
