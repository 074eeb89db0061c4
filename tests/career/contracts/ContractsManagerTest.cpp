/*
 * Tests the contracts manager on a small test world with one owned garage, whose page has three
 * contracts paying 100, 200 and 300 gold. Tests write progress, claims and the accepted job
 * straight into the saved state, then call the manager or fire a job completion on the bus and
 * read back the save, the wallet and the recorded signals. A completion runs through the manager
 * to the claim and the reward, and the state validator then moves the page on, so both parts must
 * be in place.
 */
#include "career/jobs/GameJob.h"
#include "core/signals/ContractsSignals.h"
#include "core/signals/GameSignals.h"
#include "engine/core/Random.h"
#include "tests/career/contracts/ContractsTestWorld.h"

#include <gtest/gtest.h>

namespace {

using namespace Career;
using namespace Contracts::Signals;
using ContractsTesting::ContractsTest;

class ContractsManagerTest : public ContractsTest {
protected:
    void SetUp() override
    {
        // Ownership and tutorial state are set before Build, so the parts are built over them.
        OwnGarages({{"garage_gaming", 1}});
        TutorialRunning();
        Build();
        Part<ContractsStateValidator>().Initialize();
        // Subscribed after Build and Initialize, so signals fired during setup are not recorded
        // and the lists start empty.
        Career.Bus.Subscribe<ContractChangedSignal>([this](const ContractChangedSignal& s) { changed.push_back(s); });
        Career.Bus.Subscribe<ContractSpecialJobCompletedSignal>(
            [this](const ContractSpecialJobCompletedSignal& s) { jobsCompleted.push_back(s.ContractIndex); });
        Career.Bus.Subscribe<ContractsPageCompleteSignal>(
            [this](const ContractsPageCompleteSignal& s) { pagesCompleted.push_back(s.PageIteration); });
    }
    ContractInstance& Saved(int index) { return SavedPage("contracts_gaming").Contracts->at(static_cast<std::size_t>(index)); }
    // Fulfils a contract's counters as if the player had played them.
    void Fulfil(int index)
    {
        // Copies each target into the counter at the same index, which relies on counters and
        // conditions having the same order. It bypasses progress reporting, and it leaves the
        // reward unclaimed.
        const auto page = Part<ContractsPagesProvider>().GetPageDefinition("contracts_gaming");
        auto& progress = *Saved(index).Progress;
        for (std::size_t i = 0; i < progress.size(); ++i)
            progress[i] = page->Contracts[static_cast<std::size_t>(index)].Conditions[i].Value;
    }
    // The special job of a contract as accepted (the job makers live in the whole game).
    std::shared_ptr<GameJob> Accepted(int index)
    {
        // The job, page id and contract index belong together: the last two tell the manager which
        // contract to claim when the job ends. The same pointer is returned because a copy would
        // not be recognised as the special job.
        auto job = std::make_shared<GameJob>();
        job->IsActive = true;
        State().Contracts->SelectedSpecialJob = job;
        State().Contracts->SelectedSpecialJobPageId = "contracts_gaming";
        State().Contracts->SelectedSpecialJobContractIndex = index;
        return job;
    }
    void Complete(const std::shared_ptr<GameJob>& job) { Career.Bus.Fire(Core::Signals::GameJobCompletedSignal(job)); }

    std::vector<ContractChangedSignal> changed;
    std::vector<int> jobsCompleted;
    std::vector<int> pagesCompleted;
};

TEST_F(ContractsManagerTest, SelectingAContractMakesItCurrentUnlessItIsClaimedOrOutside)
{
    Manager->SelectContractInCurrentPage(2, true);
    EXPECT_EQ(SavedPage("contracts_gaming").CurrentContractIndex, 2);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_FALSE(changed[0].AutoChanged) << "the player chose";
    EXPECT_EQ(changed[0].OldContractIndex, 0);
    Manager->SelectContractInCurrentPage(2, false);
    // AutoChanged is the inverse of the flag passed in: true from the player gives false here, and
    // false gives true.
    ASSERT_EQ(changed.size(), 2u) << "fires also when the index did not change";
    EXPECT_TRUE(changed[1].AutoChanged);

    Saved(1).RewardClaimed = true;
    // Contract 1 is claimed, and 3 and -1 lie outside the page's indices 0 to 2. A refusal leaves
    // the index alone and fires no signal.
    for (int refused : {1, 3, -1}) Manager->SelectContractInCurrentPage(refused, true);
    EXPECT_EQ(SavedPage("contracts_gaming").CurrentContractIndex, 2);
    EXPECT_EQ(changed.size(), 2u);
}

TEST_F(ContractsManagerTest, StatusQueriesReadTheSelectedGaragesPage)
{
    EXPECT_EQ(Manager->GetSelectedGarageContractPageId(), "contracts_gaming");
    const ContractPageStatusPayload page = Manager->RequestCurrentContractsPageStatus();
    EXPECT_TRUE(page.IsValid());
    EXPECT_EQ(page.ContractsCount(), 3);
    EXPECT_EQ(Manager->RequestCurrentPageContractsStatuses().size(), 3u);
    EXPECT_EQ(Manager->RequestCurrentContractStatus().Definition->Conditions.size(), 2u);
    EXPECT_TRUE(Manager->IsPageUnlocked("contracts_gaming"));
    // Only the gaming garage is owned, so the harbor page counts as locked.
    EXPECT_FALSE(Manager->IsPageUnlocked("contracts_harbor"));
    EXPECT_FALSE(Manager->IsPageCompleted("contracts_gaming"));
    for (int i = 0; i < 3; ++i) {
        // Sets both halves of completion, the counters and the claim, for each contract of the
        // page.
        Fulfil(i);
        Saved(i).RewardClaimed = true;
    }
    EXPECT_TRUE(Manager->IsPageCompleted("contracts_gaming"));
    EXPECT_FALSE(Manager->IsPageCompleted("contracts_harbor")) << "locked";

    // With no garage owned there is no selected one: the page id comes back empty, an error is
    // logged and the status is invalid, but nothing throws.
    State().Garages->OwnedGarages->clear();
    EXPECT_EQ(Manager->GetSelectedGarageContractPageId(), "");
    EXPECT_TRUE(CareerTesting::LoggedError(log(), "Couldn't get selected garage info"));
    EXPECT_FALSE(Manager->RequestCurrentContractsPageStatus().IsValid());
}

TEST_F(ContractsManagerTest, ACompletedSpecialJobClaimsItsContractAndPaysItsRewardOnce)
{
    Fulfil(0);
    const auto job = Accepted(0);
    const int gold = State().Wallet.Gold;
    std::shared_ptr<GameJob> active;
    EXPECT_TRUE(Manager->TryGetActiveSpecialJob(active));
    EXPECT_EQ(active, job);

    // A copy of the job (same id, another object) is not the special job.
    Complete(job->DeepCopy());
    // The copy must change nothing, or a look-alike job could claim the contract before the real
    // one is done.
    EXPECT_FALSE(Saved(0).RewardClaimed);
    Complete(job);
    EXPECT_TRUE(Saved(0).RewardClaimed);
    EXPECT_FALSE(job->IsActive);
    EXPECT_EQ(State().Wallet.Gold, gold + 100);
    EXPECT_EQ(jobsCompleted, (std::vector<int>{0}));
    EXPECT_EQ(SavedPage("contracts_gaming").CurrentContractIndex, 1) << "the validator moved the page on";
    EXPECT_FALSE(Manager->TryGetActiveSpecialJob(active));
    // The out parameter still held the job from the first query, so a false result must also clear
    // it.
    EXPECT_EQ(active, nullptr);
    // The job is inactive and the contract claimed by now, so a repeated completion signal may not
    // pay a second 100.
    Complete(job);
    EXPECT_EQ(State().Wallet.Gold, gold + 100) << "claimed once";
}

TEST_F(ContractsManagerTest, TheClaimGoesToTheContractTheJobWasStartedFor)
{
    Fulfil(1);
    const auto job = Accepted(1);
    // The player looked at another contract meanwhile.
    Manager->SelectContractInCurrentPage(2, true);
    const int gold = State().Wallet.Gold;
    // The contract index stored on acceptance decides, not the page's current index of 2. The gold
    // confirms it: 200 is contract 1's reward, while contract 2 would have paid 300.
    Complete(job);
    EXPECT_TRUE(Saved(1).RewardClaimed);
    EXPECT_FALSE(Saved(2).RewardClaimed);
    EXPECT_EQ(State().Wallet.Gold, gold + 200);
}

TEST_F(ContractsManagerTest, TheLastClaimMovesThePageToItsNextIteration)
{
    // These two are claimed directly in the save and pay nothing, so the gold measured below comes
    // from the last contract alone.
    for (int i = 0; i < 2; ++i) {
        Fulfil(i);
        Saved(i).RewardClaimed = true;
    }
    Fulfil(2);
    const int gold = State().Wallet.Gold;
    Complete(Accepted(2));
    EXPECT_EQ(State().Wallet.Gold, gold + 300) << "the reward of the iteration it was earned in";
    // The signal carries the iteration the page moves to, not the 0 it has just finished.
    EXPECT_EQ(pagesCompleted, (std::vector<int>{1}));
    const ContractsPageInstance& page = SavedPage("contracts_gaming");
    EXPECT_EQ(page.Iteration, 1);
    EXPECT_EQ(page.CurrentContractIndex, 0);
    // The authored page had three contracts and the generated one has four. The assertion stops
    // the test before the loop would index past a shorter list.
    ASSERT_EQ(page.Contracts->size(), 4u) << "a generated page";
    for (int i = 0; i < 4; ++i) {
        // Three counters at 0 for each new contract show that neither progress nor claims carry
        // over from the old iteration.
        EXPECT_EQ(Progress("contracts_gaming", i), std::vector<int>(3, 0)) << "validated fresh";
        EXPECT_FALSE(Saved(i).RewardClaimed);
    }
    EXPECT_EQ(Manager->RequestCurrentContractsPageStatus().ContractsCount(), 4);
}

TEST_F(ContractsManagerTest, RewardsArePreparedWithoutTouchingTheGlobalSequence)
{
    // Sets a known global state, so a single draw while preparing the reward would show in the
    // comparison.
    Engine::Random::InitState(5);
    const auto before = Engine::Random::GetState();
    const auto shown = Manager->GetReward("contracts_gaming", 1);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(Engine::Random::GetState(), before);
    EXPECT_EQ(shown->Payouts[0].Gold, 200);
    // An index beyond the page gives a null reward, which callers have to handle.
    EXPECT_EQ(Manager->GetReward("contracts_gaming", 9), nullptr);
    // Iteration 1's generated rewards come from the pool, seeded by index and iteration.
    SavedPage("contracts_gaming").Iteration = 1;
    const auto pooled = Manager->GetReward("contracts_gaming", 2);
    ASSERT_NE(pooled, nullptr);
    // Either pool reward will do: the test settles that the pool is the source, not which entry
    // the seed picks.
    EXPECT_TRUE(pooled->Id == "pool_a" || pooled->Id == "pool_b");
}

} // namespace
