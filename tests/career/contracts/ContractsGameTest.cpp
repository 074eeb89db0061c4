/*
 * Plays contracts through the whole game: it boots a world with a prepared save, runs frames until
 * a wanted app state is reached and then inspects the save and the services. One test compares
 * repeated builds of the same special job. The other takes a contract from progress through
 * acceptance, detailing and delivery to its reward, with two restarts on the way. A restart is a
 * new Boot without a save, which picks up the files the run before left behind.
 */
#include "career/contracts/ContractsManager.h"
#include "career/contracts/ContractsSystemState.h"
#include "career/jobs/GameJob.h"
#include "career/popularity/PopularitySystem.h"
#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "core/signals/ContractsSignals.h"
#include "core/signals/DetailingSignals.h"
#include "core/states/AppStatesManager.h"
#include "core/states/DetailingAppState.h"
#include "core/states/JobCompletedAppState.h"
#include "core/states/MainAppState.h"
#include "engine/core/Random.h"
#include "engine/io/Device.h"
#include "engine/signals/SignalBus.h"
#include "services/consent/VQJ_Usercentrics_Manager.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/GameRun.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace Core::States;
using GameFlowTesting::GameRun;

namespace {

constexpr const char* FirstPage = "contracts_gaming";

// The whole game over the shipped contracts: the first garage's page, whose first contract
// the finished tutorial has claimed and whose second one (foam 3 cars, 3 orders) is current.
class ContractsGameTest : public Engine::Testing::FrameDriver {
protected:
    // This state belongs to the class and not to a run, so it is reset before and after each test
    // to keep tests from seeing one another's values.
    ContractsGameTest() { Services::Consent::VQJ_Usercentrics_Manager::ResetClassState(); }
    ~ContractsGameTest() override
    {
        // The run was built on the world and has to go first.
        run.reset();
        gameWorld.reset();
        Services::Consent::VQJ_Usercentrics_Manager::ResetClassState();
        Engine::Device::ResetToDefaults();
    }
    // A run of the game over the prepared save, or over the files of the run before.
    GameRun& Boot(std::shared_ptr<Persistent::GameState> save)
    {
        // Tears down in the same order as the destructor. Pointers and references taken from the
        // earlier run, such as its bus, services or save, dangle from here on, so tests keep plain
        // values or shared pointers across a Boot.
        run.reset();
        gameWorld.reset();
        Services::Consent::VQJ_Usercentrics_Manager::ResetClassState();
        gameWorld = std::make_unique<Engine::World>();
        gameWorld->CreateScene("Test").Start();
        run.emplace(*gameWorld, std::move(save));
        return *run;
    }
    static std::shared_ptr<Persistent::GameState> NewSave()
    {
        auto save = GameFlowTesting::SaveWithGarage();
        save->PopularityState->Unlocked = true;
        return save;
    }
    Career::ContractsManager& Contracts() { return *run->Resolve<Career::ContractsManager>(); }
    // Takes the first saved page without checking that there is one, so a game must be booted and
    // its pages must exist before this or Saved is used.
    Career::ContractsPageInstance& Page() { return *run->Save().Contracts->ContractsPages->data(); }
    Career::ContractInstance& Saved(int index) { return Page().Contracts->at(static_cast<std::size_t>(index)); }
    Engine::World& w() { return *gameWorld; }

    // Declared before the run so that default destruction, which goes in reverse order, would also
    // end the run before its world.
    std::unique_ptr<Engine::World> gameWorld;
    std::optional<GameRun> run;
};

TEST_F(ContractsGameTest, TheSpecialJobShownIsTheJobMadeAndLeavesTheGlobalSequenceAlone)
{
    GameRun& game = Boot(NewSave());
    ASSERT_TRUE(game.RunUntilIn<MainAppState>());
    for (int contract : {1, 2}) { // a predefined job, then a generated one
        // A known global state is set and read back after two job builds. If building drew from
        // the global generator, the states would differ and showing a job would alter later random
        // results.
        Engine::Random::InitState(1234);
        const Engine::Random::State before = Engine::Random::GetState();
        const auto a = Contracts().GetSpecialJobForContract(FirstPage, contract);
        const auto b = Contracts().GetSpecialJobForContract(FirstPage, contract);
        EXPECT_EQ(Engine::Random::GetState(), before) << contract;
        ASSERT_TRUE(a && b);
        // Each call makes a new job with its own ids, for the job and for its car, while the
        // contents below must agree. What a player is shown is then what accepting yields.
        EXPECT_NE(a->Guid, b->Guid);
        EXPECT_NE(a->Car.Guid, b->Car.Guid);
        EXPECT_EQ(a->Car.Id, b->Car.Id);
        EXPECT_FALSE(a->Car.Id.empty());
        // The predefined job's paint comes from the colour bag, as any prepared template's.
        if (contract == 2) {
            EXPECT_EQ(a->Car.PaintColor, b->Car.PaintColor);
        }
        EXPECT_EQ(a->RewardGold, b->RewardGold) << contract;
        EXPECT_EQ(a->RewardExp, b->RewardExp);
        for (int stage = 0; stage < 19; ++stage)
            EXPECT_EQ(a->GetState(static_cast<Career::EGameJobStage>(stage)).Enable,
                      b->GetState(static_cast<Career::EGameJobStage>(stage)).Enable);
    }
    const auto predefined = Contracts().GetSpecialJobForContract(FirstPage, 1);
    EXPECT_TRUE(predefined->ExteriorFoam.Enable && predefined->PressureWasher.Enable && predefined->WipeWaterExterior.Enable);
    EXPECT_EQ(predefined->RewardGold, 250) << "the authored job of the first iteration";
    // The job's own pay of 250 gold and the contract's reward of 300 gold are separate amounts.
    EXPECT_EQ(Contracts().GetReward(FirstPage, 1)->Payouts.at(0).Gold, 300);
}

TEST_F(ContractsGameTest, APlayedSpecialJobCompletesItsContractOnceAcrossRestarts)
{
    GameRun& first = Boot(NewSave());
    ASSERT_TRUE(first.RunUntilIn<MainAppState>());
    EXPECT_TRUE(Saved(0).RewardClaimed) << "the finished tutorial claimed the first contract";
    // An assertion that stops the test, since everything below works on contract 1 as the current
    // one.
    ASSERT_EQ(Page().CurrentContractIndex, 1);

    // Foam three cars and complete three orders.
    auto* bus = first.Resolve<Engine::SignalBus>();
    int fulfilled = 0;
    bus->Subscribe<::Contracts::Signals::ContractCompletedSignal>([&] { ++fulfilled; });
    // Foam arrives as a game signal and orders are reported directly. Both counters reach 3 only
    // in the last pass, so the completed signal is due once and not once per condition.
    for (int i = 0; i < 3; ++i) {
        bus->Fire(Detailing::Signals::FoamAppliedSignal{});
        Contracts().ReportProgress(Career::EContractStatistic::Orders, 1);
    }
    EXPECT_EQ(fulfilled, 1);
    EXPECT_TRUE(Contracts().RequestCurrentContractStatus().AreConditionsFulfilled());
    EXPECT_FALSE(Saved(1).RewardClaimed);

    // Accept, with the car swapped for the quick test car, and stop the game in the detailing.
    Contracts().AcceptSpecialJobInCurrentPage(1);
    auto& contracts = *first.Save().Contracts;
    ASSERT_TRUE(contracts.SelectedSpecialJob);
    EXPECT_EQ(contracts.SelectedSpecialJobContractIndex, 1);
    EXPECT_EQ(contracts.SelectedSpecialJobPageId, FirstPage);
    // The swap edits the saved job itself before the detailing state is reached, so the state
    // starts with the test car.
    contracts.SelectedSpecialJob->Car.Id = GameFlowTesting::TestCarId();
    contracts.SelectedSpecialJob->RewardExp = 0; // no level-up popups to close on the way
    // The second request must be refused and logged, or it would replace the job just prepared.
    Contracts().AcceptSpecialJobInCurrentPage(1);
    EXPECT_TRUE(log().Contains("Cannot start special job: there is already active and not completed special job."));
    ASSERT_TRUE(first.RunUntilIn<DetailingAppState>(300));
    // Writes the save while the job is open, so the next start finds an accepted but unfinished
    // job.
    first.Resolve<Persistent::IPersistentManager>()->ForceSave<Persistent::GameState>();

    // The next start resumes the special job with no way back, and it is played to its end.
    GameRun& second = Boot(nullptr);
    auto* detailing = second.Resolve<AppStatesManager>()->Get<DetailingAppState>();
    ASSERT_TRUE(w().RunUntil([&] { return second.IsIn<DetailingAppState>() && detailing->Ready(); }, 600));
    EXPECT_TRUE(detailing->Request->ForceJobCompletion);
    const auto special = second.Save().Contracts->SelectedSpecialJob;
    // Compares pointers: after loading, the detailing must work on the very object the save holds,
    // because completion is matched to the special job by identity.
    EXPECT_EQ(detailing->Request->ActiveGameJob, special);
    // Skips stage by stage with a frame in between for the state machine to move on. The current
    // state can be null, and the bound of 10 ends the loop if the job never completes.
    for (int stage = 0; stage < 10 && !second.IsIn<JobCompletedAppState>(); ++stage) {
        if (auto* current = detailing->stateMachine().CurrentState) current->Skip();
        w().Step();
    }
    ASSERT_TRUE(second.RunUntilIn<JobCompletedAppState>(5));
    auto* completed = second.Resolve<AppStatesManager>()->Get<JobCompletedAppState>();
    ASSERT_TRUE(w().RunUntil([&] { return completed->CanContinue(); }, 900));
    auto* popularity = second.Resolve<Career::PopularitySystem>();
    // Baselines are taken before delivery. Finishing the work does not claim the contract yet; the
    // claim and the pay follow the delivery request.
    const int likes = popularity->PopularityPoints();
    const int gold = second.Save().Wallet.Gold;
    EXPECT_FALSE(Saved(1).RewardClaimed);
    completed->OnDeliveryRequest(Career::EJobPriceType::Gold);
    ASSERT_TRUE(second.RunUntilIn<MainAppState>(300));
    EXPECT_TRUE(Saved(1).RewardClaimed);
    EXPECT_FALSE(special->IsActive);
    EXPECT_EQ(popularity->PopularityPoints(), likes + 5) << "the contract's reward";
    // Only a lower bound, because the job's own gold can come on top of the contract's 300.
    EXPECT_GE(second.Save().Wallet.Gold, gold + 300);
    EXPECT_EQ(Page().CurrentContractIndex, 2) << "the page moved on to its next open contract";
    w().Step();
    // Kept as a plain number, since the popularity system it came from is destroyed by the next
    // Boot.
    const int paidLikes = popularity->PopularityPoints();

    // A later start neither resumes the job nor pays again.
    GameRun& third = Boot(nullptr);
    // The test did not force a save after delivery, so the claim is seen here only if the game
    // stored it without being asked.
    ASSERT_TRUE(third.RunUntilIn<MainAppState>());
    EXPECT_TRUE(Saved(1).RewardClaimed);
    EXPECT_EQ(third.Resolve<Career::PopularitySystem>()->PopularityPoints(), paidLikes);
    std::shared_ptr<Career::GameJob> active;
    EXPECT_FALSE(Contracts().TryGetActiveSpecialJob(active));
    EXPECT_EQ(Page().CurrentContractIndex, 2);
}

} // namespace
