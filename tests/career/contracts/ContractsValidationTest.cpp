/*
 * Checks how saved contracts are brought into line with the page definitions. A test prepares a
 * save, often a misfitting one, builds the contracts object, runs the validator directly or
 * through the start-up signal, then reads the repaired save, the log and the contract changes
 * recorded by Listen. Validation creates missing pages, resizes counters and moves the current
 * index to a usable contract. The tutorial matters too: once it is completed, validation also
 * claims the first contract of the first garage's page.
 */
#include "core/signals/ContractsSignals.h"
#include "core/signals/GameSignals.h"
#include "tests/career/contracts/ContractsTestWorld.h"

#include <gtest/gtest.h>

namespace {

using namespace Career;
using Contracts::Signals::ContractChangedSignal;
using ContractsTesting::Contract;
using ContractsTesting::ContractsTest;

class ContractsValidationTest : public ContractsTest {
protected:
    void Listen()
    {
        Career.Bus.Subscribe<ContractChangedSignal>([this](const ContractChangedSignal& s) { changed.push_back(s); });
    }
    ContractsPageInstance SavedInstance(std::string id, int current, std::vector<ContractInstance> contracts, int iteration = 0)
    {
        ContractsPageInstance page;
        page.ContractPageId = std::move(id);
        page.CurrentContractIndex = current;
        page.Contracts = std::move(contracts);
        page.Iteration = iteration;
        return page;
    }
    static ContractInstance Saved(std::vector<int> progress, bool claimed = false)
    {
        ContractInstance c;
        c.Progress = std::move(progress);
        c.RewardClaimed = claimed;
        return c;
    }
    void Save(std::vector<ContractsPageInstance> pages)
    {
        // Replaces the whole contracts state; references to pages of the former save must not be
        // used afterwards.
        State().Contracts = std::make_shared<ContractsSystemState>();
        State().Contracts->ContractsPages = std::move(pages);
    }
    std::vector<ContractChangedSignal> changed;
};

TEST_F(ContractsValidationTest, ANewSaveGetsAPageForEveryGarageSizedToItsDefinition)
{
    TutorialRunning();
    Build();
    Listen();
    // The test saves no contracts state, and validation is started by the signal here instead of a
    // call to the validator. Pages follow the order of the garage catalogue.
    Career.Bus.Fire(Core::Signals::InitializeSystemsSignal());
    const auto& pages = *State().Contracts->ContractsPages;
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].ContractPageId, "contracts_gaming");
    EXPECT_EQ(pages[1].ContractPageId, "contracts_harbor");
    EXPECT_EQ(pages[0].Contracts->size(), 3u);
    EXPECT_EQ(Progress("contracts_gaming", 0), (std::vector<int>{0, 0}));
    EXPECT_EQ(Progress("contracts_gaming", 1), (std::vector<int>{0}));
    EXPECT_EQ(pages[1].Contracts->size(), 2u);
    EXPECT_FALSE((*pages[0].Contracts)[0].RewardClaimed);
    EXPECT_TRUE(changed.empty()) << "the tutorial runs: nothing moves";
    EXPECT_GT(Career.Persistent.DirtyCount, 0);
}

TEST_F(ContractsValidationTest, SavedArraysThatDoNotFitTheDefinitionAreRepaired)
{
    Save({SavedInstance("contracts_gaming", 0, {Saved({1, 2}), Saved({1})}), // the page gained a contract
          SavedInstance("contracts_harbor", 0, {Saved({3, 3}), Saved({1})}),  // a contract lost a condition
          SavedInstance("", 0, {}),                                            // nameless: dropped
          SavedInstance("contracts_gone", 0, {Saved({9})})});                  // no definition: left, logged
    (*State().Contracts->ContractsPages)[1].Contracts->at(0).Progress.reset();
    TutorialRunning();
    Build();
    Part<ContractsStateValidator>().ValidateState();
    const auto& pages = *State().Contracts->ContractsPages;
    // Four pages were saved and only the nameless one is dropped; the one without a definition
    // keeps its counters.
    ASSERT_EQ(pages.size(), 3u);
    // Two saved contracts against three in the definition reset the whole page, even the {1, 2}
    // that would have fitted.
    EXPECT_EQ(Progress("contracts_gaming", 0), (std::vector<int>{0, 0})) << "every contract of the page starts again";
    EXPECT_EQ(Progress("contracts_gaming", 2), (std::vector<int>{0}));
    // The saved {3, 3} was cleared above, so validation meets no counters at all and creates one
    // zero for the single condition.
    EXPECT_EQ(Progress("contracts_harbor", 0), (std::vector<int>{0}));
    EXPECT_EQ(Progress("contracts_harbor", 1), (std::vector<int>{1})) << "a contract whose conditions fit keeps its counters";
    EXPECT_TRUE(CareerTesting::LoggedError(log(), "Couldn't find contracts page definition for instance id: contracts_gone"));
    EXPECT_EQ(Progress("contracts_gone", 0), (std::vector<int>{9}));
}

TEST_F(ContractsValidationTest, AfterTheTutorialTheFirstGaragesFirstContractIsClaimedAndTheNextOneCurrent)
{
    Build();
    Listen();
    // TutorialRunning was not called, so the tutorial counts as completed: the counters are filled
    // to their targets, the contract is claimed, and the index moves from 0 to 1.
    Part<ContractsStateValidator>().Initialize();
    const ContractsPageInstance& page = SavedPage("contracts_gaming");
    EXPECT_EQ(Progress("contracts_gaming", 0), (std::vector<int>{2, 3}));
    EXPECT_TRUE(page.Contracts->at(0).RewardClaimed);
    EXPECT_EQ(page.CurrentContractIndex, 1);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_TRUE(changed[0].AutoChanged);
    EXPECT_EQ(changed[0].PageId, "contracts_gaming");
    EXPECT_EQ(changed[0].OldContractIndex, 0);
    EXPECT_EQ(changed[0].NewContractIndex, 1);
    EXPECT_EQ(SavedPage("contracts_harbor").Contracts->at(0).RewardClaimed, false) << "only the first garage's page";
    // A later iteration of that page is left alone.
    SavedPage("contracts_gaming").Iteration = 1;
    // The missing list makes validation create the contracts anew, and at iteration 1 the first of
    // them stays unclaimed.
    SavedPage("contracts_gaming").Contracts.reset();
    Part<ContractsStateValidator>().ValidateState();
    EXPECT_FALSE(SavedPage("contracts_gaming").Contracts->at(0).RewardClaimed);
}

TEST_F(ContractsValidationTest, TheCurrentContractMovesOffClaimedContractsAndBackIntoRange)
{
    struct Case {
        const char* why;
        int current;
        std::vector<ContractInstance> saved;
        int expected;
        bool signal;
    };
    // An earlier contract qualifies as well as a later one: in the second row index 2 moves back
    // to 0. A signal is expected exactly where the index changes, so the rows that stay expect
    // none.
    const Case cases[] = {
        {"claimed current: the first open one", 0, {Saved({2, 3}, true), Saved({0}), Saved({0})}, 1, true},
        {"claimed current, an earlier one open", 2, {Saved({0, 0}), Saved({1}, true), Saved({1}, true)}, 0, true},
        {"fulfilled, not claimed: stays for its special job", 1, {Saved({0, 0}), Saved({1}), Saved({0})}, 1, false},
        {"in progress: stays", 2, {Saved({0, 0}), Saved({0}), Saved({0})}, 2, false},
        {"beyond the page: the first open one", 7, {Saved({2, 3}, true), Saved({0}), Saved({0})}, 1, true},
        {"negative: the first open one", -3, {Saved({0, 0}), Saved({0}), Saved({0})}, 0, true},
        {"every contract done, in range: unchanged", 2, {Saved({2, 3}, true), Saved({1}, true), Saved({1}, true)}, 2, false},
        {"every contract done, out of range: a usable index", 5, {Saved({2, 3}, true), Saved({1}, true), Saved({1}, true)}, 0, true},
    };
    for (const Case& c : cases) {
        Save({SavedInstance("contracts_gaming", c.current, c.saved)});
        changed.clear();
        // The object is built for the first row only; later rows replace the save under it and
        // validate again.
        if (!Manager) {
            // A completed tutorial would claim the first contract and upset the rows that leave it
            // open.
            TutorialRunning();
            Build();
            Listen();
        }
        Part<ContractsStateValidator>().ValidateState();
        EXPECT_EQ(SavedPage("contracts_gaming").CurrentContractIndex, c.expected) << c.why;
        EXPECT_EQ(changed.size(), c.signal ? 1u : 0u) << c.why;
        // EXPECT_EQ does not end the test, so the emptiness check keeps changed[0] from being read
        // after a failure.
        if (c.signal && !changed.empty()) {
            // The old index is reported as it was saved, even when it is out of range, such as 7
            // or -3.
            EXPECT_EQ(changed[0].OldContractIndex, c.current) << c.why;
            EXPECT_EQ(changed[0].NewContractIndex, c.expected) << c.why;
        }
    }
}

TEST_F(ContractsValidationTest, AGarageWithoutAPageIsAConfigurationErrorAndHasNoContracts)
{
    Career::GarageInfo bare;
    bare.Id = "garage_bare";
    Garages.Garages.push_back(bare);
    Career::GarageInfo shared = Garages.Garages[1];
    shared.Id = "garage_copy";
    Garages.Garages.push_back(shared);
    OwnGarages({{"garage_bare", 2}});
    Build();
    Part<ContractsStateValidator>().Initialize();
    EXPECT_TRUE(CareerTesting::LoggedError(log(), "AchievementsTree is null for garage: garage_bare"));
    EXPECT_TRUE(CareerTesting::LoggedError(log(), "Achievements tree is used twice: contracts_harbor"));
    // Four garages yield two pages: the bare one has none and the copy shares contracts_harbor.
    EXPECT_EQ(State().Contracts->ContractsPages->size(), 2u);
    // Its reports and status queries find nothing, and nothing throws.
    Manager->ReportProgress(EContractStatistic::Orders, 1);
    EXPECT_FALSE(Manager->RequestCurrentContractsPageStatus().IsValid());
    EXPECT_TRUE(Manager->RequestCurrentPageContractsStatuses().empty());
    EXPECT_FALSE(Manager->RequestCurrentContractStatus().IsValid());
}

} // namespace
