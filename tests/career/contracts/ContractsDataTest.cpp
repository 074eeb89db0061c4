/*
 * Exercises the contract data types on their own: statistic keys, condition targets against saved
 * counters, the payloads that pair a definition with its saved state, the special job seed and the
 * configuration checks. Two small builders make a saved instance or a definition from plain lists,
 * and the tests combine them. Payloads hold a pointer to the saved instance, so the payload test
 * edits the instance and asks the same payload again. The configuration tests run on the
 * FrameDriver fixture for its log, because a fault shows both as a false result and as an error
 * line.
 */
#include "career/contracts/ContractPageStatusPayload.h"
#include "career/contracts/ContractStatusPayload.h"
#include "career/contracts/ContractsPagesCollection.h"
#include "career/contracts/ContractsPagesGeneratorData.h"
#include "career/contracts/ContractsSpecialJobsProvider.h"
#include "career/contracts/EContractStatisticUtil.h"
#include "career/garages/GaragesCollection.h"
#include "engine/core/Exceptions.h"
#include "tests/career/CareerTestWorld.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

namespace {

using namespace Career;
using Data = Engine::Testing::FrameDriver;

// An empty list still sets Progress, to a list with no counters, which is how the "not sized yet"
// case below is built.
ContractInstance Counters(std::vector<int> progress, bool claimed = false)
{
    ContractInstance instance;
    instance.Progress = std::move(progress);
    instance.RewardClaimed = claimed;
    return instance;
}

ContractDefinition Targets(std::vector<ContractCondition> conditions)
{
    ContractDefinition contract;
    contract.Conditions = std::move(conditions);
    return contract;
}

TEST(ContractStatistics, LocalizationKeys)
{
    EXPECT_EQ(EContractStatisticUtil::ToLocalizationKey(EContractStatistic::Orders), "achievement_statistic_orders");
    EXPECT_EQ(EContractStatisticUtil::ToLocalizationKey(EContractStatistic::OrdersTier3), "achievement_statistic_orders_tier3");
    EXPECT_EQ(EContractStatisticUtil::ToLocalizationKey(EContractStatistic::CompleteDetailingTask),
              "achievement_complete_detailing_task");
    // Values outside the enum must throw this exception type. A call that returns reaches
    // ADD_FAILURE, and an exception of another type escapes the catch and fails the test as well.
    for (int value : {-1, 23}) {
        try {
            EContractStatisticUtil::ToLocalizationKey(static_cast<EContractStatistic>(value));
            ADD_FAILURE() << value << " did not throw";
        } catch (const Engine::ArgumentOutOfRangeException& e) {
            EXPECT_NE(std::string(e.what()).find("statistic"), std::string::npos);
        }
    }
}

TEST(ContractDefinition, FulfilledAndProgressFollowTheTargets)
{
    struct Case {
        std::vector<ContractCondition> targets;
        std::vector<int> counters;
        bool fulfilled;
        float progress;
    };
    // Progress is the mean of the per-condition ratios, not the ratio of the sums: 9 of 10 and 4
    // of 4 give (0.9 + 1) / 2 = 0.95, where 13 / 14 would give about 0.93. A contract without
    // conditions counts as fulfilled although its progress is 0, so neither value can be derived
    // from the other.
    const Case cases[] = {
        {{{EContractStatistic::Orders, 10}, {EContractStatistic::WashCar, 4}}, {10, 4}, true, 1.0f},
        {{{EContractStatistic::Orders, 10}, {EContractStatistic::WashCar, 4}}, {9, 4}, false, 0.95f},
        {{{EContractStatistic::Orders, 10}, {EContractStatistic::WashCar, 4}}, {5, 4}, false, 0.75f},
        {{}, {}, true, 0.0f},
        // A target of 0 is a configuration error that counts as reached, never a division by zero.
        {{{EContractStatistic::Orders, 0}, {EContractStatistic::WashCar, 2}}, {0, 1}, false, 0.75f},
        {{{EContractStatistic::Orders, 0}}, {0}, true, 1.0f},
        // Counters not sized yet read as 0.
        {{{EContractStatistic::Orders, 2}}, {}, false, 0.0f},
    };
    for (const Case& c : cases) {
        const ContractDefinition contract = Targets(c.targets);
        EXPECT_EQ(contract.IsCompleted(Counters(c.counters)), c.fulfilled);
        EXPECT_FLOAT_EQ(contract.CalculateProgress(Counters(c.counters)), c.progress);
    }
    // When a statistic is listed twice the lookup returns the first position, so the Orders target
    // of 5 at index 2 is out of its reach. An absent statistic gives -1, which callers must check
    // before indexing.
    const ContractDefinition twice = Targets({{EContractStatistic::Orders, 1}, {EContractStatistic::WashCar, 1}, {EContractStatistic::Orders, 5}});
    EXPECT_EQ(twice.GetConditionIndex(EContractStatistic::Orders), 0);
    EXPECT_EQ(twice.GetConditionIndex(EContractStatistic::WashCar), 1);
    EXPECT_EQ(twice.GetConditionIndex(EContractStatistic::Tuning), -1);
}

TEST(ContractPayloads, CompletedNeedsTheClaimAndPagesMatchTheirIds)
{
    auto page = std::make_shared<ContractsPageDefinition>();
    page->Id = "page";
    page->Contracts = {Targets({{EContractStatistic::Orders, 2}}), Targets({{EContractStatistic::WashCar, 1}})};
    ContractsPageInstance instance;
    instance.ContractPageId = "page";
    instance.Contracts = std::vector<ContractInstance>{Counters({2}), Counters({0})};

    // The aliasing shared_ptr points at one contract but shares ownership of the whole page, so
    // the page lives as long as the payload. The instance is a raw pointer into the saved vector:
    // the vector must not be resized while the payload is in use, though assigning to its elements
    // is fine.
    ContractStatusPayload first{std::shared_ptr<const ContractDefinition>(page, &page->Contracts[0]), &(*instance.Contracts)[0]};
    EXPECT_TRUE(first.AreConditionsFulfilled());
    EXPECT_FALSE(first.IsCompleted()) << "fulfilled, not claimed";
    ContractPageStatusPayload status{page, &instance};
    EXPECT_TRUE(status.IsValid());
    // The first contract has 2 of 2 orders and no claim, which is enough here, while the page
    // itself stays open because the second contract is at 0 of 1.
    EXPECT_TRUE(status.AnyContractCompletedRewardNotClaimed());
    EXPECT_FALSE(status.IsPageCompleted());
    (*instance.Contracts)[0].RewardClaimed = true;
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_FALSE(status.AnyContractCompletedRewardNotClaimed());
    (*instance.Contracts)[1] = Counters({1}, true);
    EXPECT_TRUE(status.IsPageCompleted());

    // Both contracts are fulfilled and claimed at this point, so the id mismatch alone turns the
    // completed page into an invalid and uncompleted one.
    instance.ContractPageId = "other";
    EXPECT_FALSE(status.IsValid());
    EXPECT_FALSE(status.IsPageCompleted());
    // The extra parentheses are needed because the preprocessor does not group by braces and would
    // split the macro argument at the comma.
    EXPECT_FALSE((ContractStatusPayload{nullptr, &(*instance.Contracts)[0]}.IsValid()));
    EXPECT_FALSE((ContractPageStatusPayload{page, nullptr}.IsValid()));
}

TEST(ContractsSpecialJobSeed, PageHashOfTheWorkedExample)
{
    // The expected numbers are fixed so that a change in hashing or seeding, which would change
    // the jobs made from a seed, shows up here. The remainder checks by hand: 2234 * 492083 + 412
    // = 1099313834.
    EXPECT_EQ(ContractsSpecialJobsProvider::PageHash("abc"), 1099313834);
    EXPECT_EQ(ContractsSpecialJobsProvider::PageHash("abc") % 2234, 412);
    // The second argument moves the seed one for one, from 162943 at 0 to 162946 at 3.
    EXPECT_EQ(ContractsSpecialJobsProvider::Seed("abc", 0), 162943);
    EXPECT_EQ(ContractsSpecialJobsProvider::Seed("abc", 3), 162946);
    // With no text the hash comes down to its starting values. The sum is written with unsigned
    // literals so that it wraps modulo 2^32 before the cast to a signed 32-bit number.
    EXPECT_EQ(ContractsSpecialJobsProvider::PageHash(""), static_cast<std::int32_t>(5381u + 5381u * 1566083941u));
    // The walk stops at a unit 0, and text beyond the basic plane hashes as its two surrogates.
    EXPECT_EQ(ContractsSpecialJobsProvider::PageHash(std::string("ab\0cd", 5)), ContractsSpecialJobsProvider::PageHash("ab"));
    // The first literal is U+1F697 in UTF-8 and the second is U+FFFD, the replacement character. A
    // conversion that replaced what does not fit in one 16-bit unit would make both hashes equal.
    EXPECT_NE(ContractsSpecialJobsProvider::PageHash("\xF0\x9F\x9A\x97"), ContractsSpecialJobsProvider::PageHash("\xEF\xBF\xBD"));
}

TEST_F(Data, ConfigurationFaultsAreLoggedNamingThePageAndContract)
{
    ContractsPagesCollection::Settings settings;
    // The first contract is well formed and the second carries two separate faults, a target of 0
    // and a repeated statistic. Both must be logged, so the check may not stop at the first one.
    settings.Pages.push_back({"contracts_a",
                              {Targets({{EContractStatistic::Orders, 3}}),
                               Targets({{EContractStatistic::WashCar, 0}, {EContractStatistic::Orders, 1}, {EContractStatistic::Orders, 2}})}});
    const ContractsPagesCollection pages(std::move(settings));
    EXPECT_FALSE(pages.CheckConfiguration());
    EXPECT_TRUE(CareerTesting::LoggedError(
        log(), "ContractsPages, page contracts_a, contract 1: condition achievement_statistic_wash_car has target 0"));
    EXPECT_TRUE(CareerTesting::LoggedError(log(), "contract 1: statistic achievement_statistic_orders is asked twice"));
    // Contracts are numbered from 0 in the messages, so this shows that the well-formed one is not
    // reported.
    EXPECT_FALSE(CareerTesting::LoggedError(log(), "contract 0"));

    // One garage has a known page, one names no page and one names a page the collection lacks.
    // The last two end in the same message, so only the garage id tells them apart.
    GaragesCollection garages;
    garages.Garages.resize(3);
    garages.Garages[0].Id = "with_page";
    garages.Garages[0].ContractsPageDefinition = "contracts_a";
    garages.Garages[1].Id = "no_page";
    garages.Garages[2].Id = "unknown_page";
    garages.Garages[2].ContractsPageDefinition = "contracts_missing";
    EXPECT_FALSE(pages.CheckGarages(garages));
    EXPECT_TRUE(CareerTesting::LoggedError(log(), "AchievementsTree is null for garage: no_page"));
    EXPECT_TRUE(CareerTesting::LoggedError(log(), "AchievementsTree is null for garage: unknown_page"));
    EXPECT_FALSE(CareerTesting::LoggedError(log(), "garage: with_page"));
}

TEST_F(Data, GeneratorPoolsThatCannotFillAContractAreLogged)
{
    ContractsPagesGeneratorData data;
    // Three entries but only two different statistics, Orders and WashCar, which is too few for
    // the 3 asked for below. The entry with target 0 is reported by its index in the pool and
    // still counts as a statistic.
    data.ConditionsPool = {{EContractStatistic::Orders, 2}, {EContractStatistic::Orders, 4}, {EContractStatistic::WashCar, 0}};
    EXPECT_FALSE(data.CheckConfiguration(3));
    EXPECT_TRUE(CareerTesting::LoggedError(log(), "pool condition 2: condition achievement_statistic_wash_car has target 0"));
    EXPECT_TRUE(CareerTesting::LoggedError(log(), "the conditions pool holds 2 statistics"));
    // Character ids and rewards were left empty above, so one call has to report these gaps along
    // with the pool's faults.
    EXPECT_TRUE(CareerTesting::LoggedError(log(), "no character ids"));
    EXPECT_TRUE(CareerTesting::LoggedError(log(), "no rewards"));
}

TEST_F(Data, ShippedPagesAndPoolsHaveNoConfigurationFault)
{
    const ContractsPagesCollection pages = ContractsPagesCollection::Load();
    const GaragesCollection garages = GaragesCollection::Load();
    EXPECT_TRUE(pages.CheckGarages(garages)) << "a contracts page for every garage";
    EXPECT_TRUE(ContractsPagesGeneratorData::Load(3).CheckConfiguration(3));
    for (const auto& page : pages.Pages()) {
        EXPECT_GE(page->Contracts.size(), 4u) << page->Id;
        for (const ContractDefinition& contract : page->Contracts) {
            EXPECT_FALSE(contract.Conditions.empty()) << page->Id;
            EXPECT_FALSE(contract.Reward.Payouts.empty()) << page->Id;
        }
    }
    // Asked last, so the count covers the checks above as well as the three loads.
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0) << "no error while loading";
}

} // namespace
