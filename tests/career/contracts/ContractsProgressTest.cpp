/*
 * Checks how game events and direct reports move the counters of saved contracts. A signal on the
 * bus or a call to the manager or reporter ends, unless a page is named, in the current contract
 * of the selected garage's page. When all counters of a contract reach their targets, a signal
 * announces it and the fixture records its index. The tests prepare the save, report progress,
 * then read the save, the recorded indexes or the log.
 */
#include "core/signals/ContractsSignals.h"
#include "core/signals/DetailingSignals.h"
#include "core/signals/GameSignals.h"
#include "core/signals/GarageSignals.h"
#include "career/contracts/EContractStatisticUtil.h"
#include "tests/career/contracts/ContractsTestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>

namespace {

using namespace Career;
using ContractsTesting::Contract;
using ContractsTesting::ContractsTest;
using ContractsTesting::Page;

// Starts each test with two owned garages, the first selected, and a tutorial still running, so
// that validation does not claim the first contract of contracts_gaming and move on to the second.
// Garages and tutorial steps are therefore set before Initialize validates the save. The
// subscription comes last, so completed holds nothing from the setup.
class ContractsProgressTest : public ContractsTest {
protected:
    void SetUp() override
    {
        OwnGarages({{"garage_gaming", 1}, {"garage_harbor", 2}});
        TutorialRunning();
        Build();
        Part<ContractsStateValidator>().Initialize();
        Step(); // the events handler subscribes at start
        Career.Bus.Subscribe<Contracts::Signals::ContractCompletedSignal>(
            [this](const Contracts::Signals::ContractCompletedSignal& s) { completed.push_back(s.ContractIndex); });
    }
    std::vector<int> completed;
};

// The first contract asks for every statistic but the garage level, 5 of each.
class EveryStatisticTest : public ContractsProgressTest {
protected:
    // The constructor runs before SetUp, so the page is changed before Build reads it. With a
    // target of 5 and one event per statistic, no counter fills up and the contract stays current
    // throughout.
    EveryStatisticTest()
    {
        std::vector<ContractCondition> all;
        for (int s = 0; s < ContractStatisticCount; ++s)
            if (static_cast<EContractStatistic>(s) != EContractStatistic::UpgradeGarage)
                all.push_back({static_cast<EContractStatistic>(s), 5});
        Pages[0].Contracts[0] = Contract(all);
    }
};

TEST_F(EveryStatisticTest, EveryGameEventCountsItsStatisticInTheSelectedGaragesCurrentContract)
{
    using namespace Detailing::Signals;
    struct Case {
        EContractStatistic statistic;
        std::function<void(Engine::SignalBus&)> fire;
    };
    // Wraps a copy of a signal in a callable, so that signals of different types fit the one
    // std::function type of the table.
    auto fire = []<typename T>(T signal) { return [signal](Engine::SignalBus& bus) { bus.Fire(signal); }; };
    auto report = [this](EContractStatistic statistic) {
        return [this, statistic](Engine::SignalBus&) { Manager->ReportProgress(statistic, 1); };
    };
    const Case cases[] = {
        {EContractStatistic::Orders, report(EContractStatistic::Orders)},
        {EContractStatistic::OrdersTier2, report(EContractStatistic::OrdersTier2)},
        {EContractStatistic::OrdersTier3, report(EContractStatistic::OrdersTier3)},
        {EContractStatistic::CleanLights, fire(CarLightCleanedSignal{})},
        {EContractStatistic::CleanMirrors, fire(CarMirrorCleanedSignal{})},
        {EContractStatistic::CleanInteriorElements, fire(InteriorElementCleanedSignal(EInteriorElement::SteeringWheel))},
        {EContractStatistic::CleanMats, fire(CarMatCleanedSignal{})},
        {EContractStatistic::CleanSeats, fire(CarSeatCleanedSignal{})},
        {EContractStatistic::CleanWheels, fire(WheelCleanedSignal{})},
        {EContractStatistic::CleanWindows, fire(WindowCleanedSignal{})},
        {EContractStatistic::CollectTrash, fire(TrashCollectedSignal{})},
        {EContractStatistic::ApplyFoamOnCar, fire(FoamAppliedSignal{})},
        {EContractStatistic::AssembleInteriorElements, fire(InteriorElementAssembledSignal{})},
        {EContractStatistic::DisassembleInteriorElements, fire(InteriorElementDisassembledSignal{})},
        {EContractStatistic::VacuumInterior, fire(InteriorVacuumedSignal{})},
        {EContractStatistic::WashCar, fire(ExteriorWashedSignal{})},
        {EContractStatistic::WipeCar, fire(ExteriorWipedSignal{})},
        {EContractStatistic::RemoveHardDirt, fire(HardDirtRemovedSignal{})},
        {EContractStatistic::RemoveScratches, fire(ScratchRemovedSignal{})},
        {EContractStatistic::ReplaceWindows, fire(WindowReplacedSignal{})},
        {EContractStatistic::Tuning, fire(Core::Signals::CarTunedSignal(nullptr))},
        {EContractStatistic::CompleteDetailingTask, fire(DetailingTaskCompletedSignal{})},
    };
    auto& reporter = Part<ContractsProgressReporter>();
    for (const Case& c : cases) {
        c.fire(Career.Bus);
        // Exactly one counter moved, by one.
        for (int s = 0; s < ContractStatisticCount; ++s) {
            const auto statistic = static_cast<EContractStatistic>(s);
            // The contract does not ask for the garage level, so it has no counter to read.
            if (statistic == EContractStatistic::UpgradeGarage) continue;
            // Both addresses point into the same array, so comparing them compares row positions.
            // After the third row Orders, OrdersTier2 and OrdersTier3 read 1 and CleanLights still
            // 0.
            const bool counted = std::ranges::any_of(cases, [&](const Case& d) { return d.statistic == statistic && &d <= &c; });
            EXPECT_EQ(reporter.GetStat(statistic, "contracts_gaming"), counted ? 1 : 0)
                << EContractStatisticUtil::ToLogName(statistic) << " after " << EContractStatisticUtil::ToLogName(c.statistic);
        }
    }
    // The harbor page's first contract asks for Orders too, so its 0 shows that the Orders report
    // did not reach it.
    EXPECT_EQ(Progress("contracts_harbor", 0), (std::vector<int>{0})) << "only the selected garage's page counts";
}

TEST_F(ContractsProgressTest, ACounterReachesItsTargetOnceAndTheContractIsAnnouncedOnce)
{
    auto& reporter = Part<ContractsProgressReporter>();
    // Counters stand in the order of the conditions, Orders 2 then WashCar 3. The washes are full
    // after this call, but orders are still missing, so nothing is announced yet.
    reporter.ReportProgress(EContractStatistic::WashCar, 3);
    reporter.ReportProgress(EContractStatistic::Orders, 1);
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(Progress("contracts_gaming", 0), (std::vector<int>{1, 3}));
    reporter.ReportProgress(EContractStatistic::Orders, 1);
    EXPECT_EQ(completed, (std::vector<int>{0}));
    reporter.ReportProgress(EContractStatistic::Orders, 5);
    // 3 + INT_MAX does not fit an int; the counter has to end at 3 all the same.
    reporter.ReportProgress(EContractStatistic::WashCar, INT_MAX);
    EXPECT_EQ(Progress("contracts_gaming", 0), (std::vector<int>{2, 3})) << "kept at the targets";
    EXPECT_EQ(completed.size(), 1u);
    EXPECT_FALSE((*SavedPage("contracts_gaming").Contracts)[0].RewardClaimed);
    EXPECT_EQ(SavedPage("contracts_gaming").CurrentContractIndex, 0) << "a fulfilled contract waits for its special job";

    // A statistic that the current contract does not ask for is lost, though a later one asks.
    reporter.ReportProgress(EContractStatistic::CleanLights, 1);
    EXPECT_EQ(Progress("contracts_gaming", 1), (std::vector<int>{0}));
    // -1 means that the current contract has no such condition, as opposed to 0 for one not yet
    // begun.
    EXPECT_EQ(reporter.GetStat(EContractStatistic::CleanLights, "contracts_gaming"), -1);
}

TEST_F(ContractsProgressTest, CountersSaturateAtTheIntRange)
{
    auto& reporter = Part<ContractsProgressReporter>();
    // Old saves mark finished counters with the largest int.
    (*SavedPage("contracts_gaming").Contracts)[0].Progress = std::vector<int>{INT_MAX, 0};
    // Adding 1 to INT_MAX would overflow; the counter has to come out at its target of 2.
    reporter.ReportProgress(EContractStatistic::Orders, 1);
    EXPECT_EQ(Progress("contracts_gaming", 0)[0], 2);
    (*SavedPage("contracts_gaming").Contracts)[0].Progress = std::vector<int>{1, 0};
    reporter.ReportProgress(EContractStatistic::Orders, INT_MIN);
    EXPECT_EQ(Progress("contracts_gaming", 0)[0], 0) << "never below 0";
}

TEST_F(ContractsProgressTest, NothingCountsWhilePopularityIsLockedOrNoGarageIsSelected)
{
    State().PopularityState->Unlocked = false;
    Career.Bus.Fire(Detailing::Signals::ExteriorWashedSignal{});
    Manager->ReportProgress(EContractStatistic::Orders, 1);
    EXPECT_EQ(Progress("contracts_gaming", 0), (std::vector<int>{0, 0}));
    State().PopularityState->Unlocked = true;
    // Popularity is unlocked again, so only the missing garage can stop this second report.
    State().Garages->OwnedGarages->clear();
    Manager->ReportProgress(EContractStatistic::Orders, 1);
    EXPECT_EQ(Progress("contracts_gaming", 0), (std::vector<int>{0, 0}));
}

TEST_F(ContractsProgressTest, TheGarageLevelIsSetNeverAdded)
{
    auto& reporter = Part<ContractsProgressReporter>();
    // The level condition belongs to the harbor page's second contract, so that one is made
    // current.
    SavedPage("contracts_harbor").CurrentContractIndex = 1;
    reporter.UpdateGaragesUpgradeProgress("garage_harbor");
    EXPECT_EQ(Progress("contracts_harbor", 1), (std::vector<int>{2}));
    // Added to the level, 5 would give 7 and fill the counter to its target of 3.
    reporter.ReportProgress(EContractStatistic::UpgradeGarage, 5, "contracts_harbor");
    EXPECT_EQ(Progress("contracts_harbor", 1), (std::vector<int>{2})) << "reports do not add to the level";

    // An upgrade of a garage that is not selected changes nothing until the next validation.
    State().Garages->OwnedGarages->at(1).Level = 3;
    Career.Bus.Fire(Garage::Signals::GarageUpgradedSignal("garage_harbor", 2, 3));
    EXPECT_EQ(Progress("contracts_harbor", 1), (std::vector<int>{2}));
    // Validation copies the level, 3, into the counter; that meets the target, so contract 1 is
    // announced.
    Part<ContractsStateValidator>().ValidateState();
    EXPECT_EQ(Progress("contracts_harbor", 1), (std::vector<int>{3}));
    EXPECT_EQ(completed, (std::vector<int>{1}));
    // The selected garage's upgrade sets its page at once.
    State().Garages->SelectedGarageIndex = 1;
    SavedPage("contracts_harbor").CurrentContractIndex = 1;
    (*SavedPage("contracts_harbor").Contracts)[1].Progress = std::vector<int>{0};
    // The counter was put back to 0, so the 3 can only come from this signal.
    Career.Bus.Fire(Garage::Signals::GarageUpgradedSignal("garage_harbor", 2, 3));
    EXPECT_EQ(Progress("contracts_harbor", 1), (std::vector<int>{3}));
}

TEST_F(ContractsProgressTest, AClaimedContractStaysClaimedWhenACounterIsWritten)
{
    // Both counters are full and the reward is claimed; further writes must neither clear the
    // claim nor announce the contract.
    auto& contract = (*SavedPage("contracts_gaming").Contracts)[0];
    contract.Progress = std::vector<int>{2, 3};
    contract.RewardClaimed = true;
    Part<ContractsProgressReporter>().ReportProgress(EContractStatistic::Orders, 1);
    Part<ContractsProgressReporter>().SetStat(EContractStatistic::WashCar, 3, "contracts_gaming");
    EXPECT_TRUE(contract.RewardClaimed);
    EXPECT_TRUE(completed.empty());
}

TEST_F(ContractsProgressTest, UnusablePagesLogAndDropTheReport)
{
    auto& reporter = Part<ContractsProgressReporter>();
    // An unknown page gives the same -1 as a statistic that is not asked for; the logged error
    // tells them apart.
    EXPECT_EQ(reporter.GetStat(EContractStatistic::Orders, "contracts_nobody"), -1);
    EXPECT_TRUE(CareerTesting::LoggedError(log(), "ContractPage instance with given id doesn't exist: contracts_nobody"));
    SavedPage("contracts_gaming").CurrentContractIndex = 7;
    reporter.ReportProgress(EContractStatistic::Orders, 1);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "CurrentContractIndex is invalid. Index: 7, "));
}

} // namespace
