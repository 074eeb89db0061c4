/*
 * Checks where contract pages come from: iteration 0 is the authored page, and later iterations
 * are drawn at random from a seed. Expected repeats the draws without the generator's code, Read
 * reduces a real page to the same Drawn form, and the two are compared whole. All draws come from
 * one random sequence, so their order and number in Expected are part of what is tested. The other
 * tests cover the caching of generated pages and a pool with too few statistics.
 */
#include "engine/core/Random.h"
#include "tests/career/contracts/ContractsTestWorld.h"

#include <gtest/gtest.h>

namespace {

using namespace Career;
using ContractsTesting::ContractsTest;

// What a generated page must hold, drawn here straight from the generator the game uses:
// per contract, a condition pick per slot (the picked statistic leaves the list), then a
// character, then a reward.
struct Drawn {
    std::vector<std::pair<EContractStatistic, int>> conditions;
    std::string character;
    std::string reward;
    bool operator==(const Drawn&) const = default;
};

std::vector<Drawn> Expected(const ContractsPagesGeneratorData& data, int iteration)
{
    // Iteration 2 seeds with 161743. Reordering or adding a draw below shifts the ones after it.
    Engine::Random::ScopedState seeded(iteration + 161741);
    std::vector<Drawn> page(4);
    for (Drawn& contract : page) {
        // Each contract starts again from the full pool, so a statistic can recur on the page but
        // not within one contract. With the fixture's six entries, picking Orders removes two of
        // them and leaves four, so three slots never empty the pool.
        std::vector<ContractCondition> pool = data.ConditionsPool;
        for (int slot = 0; slot < 3; ++slot) {
            // Copied, not referenced: the erase below moves the pool's elements while its
            // predicate still reads the picked statistic.
            const ContractCondition picked = pool[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(pool.size())))];
            std::erase_if(pool, [&](const ContractCondition& c) { return c.Statistic == picked.Statistic; });
            contract.conditions.emplace_back(picked.Statistic, picked.Value);
        }
        // The upper bound is exclusive: 3 and 2 are the sizes of the fixture's character and
        // reward lists, so a test that shortens either cannot use this function.
        contract.character = data.CharacterIds[static_cast<std::size_t>(Engine::Random::Range(0, 3))];
        contract.reward = data.RewardsPool[static_cast<std::size_t>(Engine::Random::Range(0, 2))].Id;
    }
    return page;
}

std::vector<Drawn> Read(const ContractsPageDefinition& page)
{
    std::vector<Drawn> drawn;
    for (const ContractDefinition& contract : page.Contracts) {
        Drawn d;
        for (const ContractCondition& c : contract.Conditions) d.conditions.emplace_back(c.Statistic, c.Value);
        d.character = contract.CharacterId;
        d.reward = contract.Reward.Id;
        drawn.push_back(d);
    }
    return drawn;
}

TEST_F(ContractsTest, IterationZeroIsTheAuthoredPageAndLaterOnesAreDrawnByTheIterationSeed)
{
    Build();
    auto& provider = Part<ContractsPagesProvider>();
    const auto authored = provider.GetPageDefinition("contracts_gaming", 0);
    ASSERT_NE(authored, nullptr);
    EXPECT_EQ(authored->Contracts.size(), 3u);
    EXPECT_EQ(authored->Contracts[1].Conditions[0].Statistic, EContractStatistic::CleanLights);
    EXPECT_EQ(provider.GetPageDefinition("contracts_nobody", 0), nullptr) << "no garage has the page";

    // A known state lets the comparison below show whether generating a page disturbed the
    // sequence.
    Engine::Random::InitState(99);
    const Engine::Random::State before = Engine::Random::GetState();
    const auto second = provider.GetPageDefinition("contracts_gaming", 2);
    EXPECT_EQ(Engine::Random::GetState(), before) << "the sequence other systems see is unchanged";
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Id, "contracts_gaming");
    EXPECT_EQ(Read(*second), Expected(Generator, 2));
    for (const ContractDefinition& contract : second->Contracts) {
        EXPECT_EQ(contract.Conditions.size(), 3u);
        EXPECT_TRUE(contract.AchievementNameKey.empty() && contract.RewardId.empty() && contract.GoldReward == 0);
        EXPECT_FALSE(contract.PredefinedSpecialGameJob);
        for (std::size_t i = 0; i < contract.Conditions.size(); ++i)
            for (std::size_t j = 0; j < i; ++j) EXPECT_NE(contract.Conditions[i].Statistic, contract.Conditions[j].Statistic);
    }
    // The seed is the iteration's alone: another page draws the same contracts.
    EXPECT_EQ(Read(*provider.GetPageDefinition("contracts_harbor", 2)), Read(*second));
    EXPECT_NE(Read(*provider.GetPageDefinition("contracts_gaming", 3)), Read(*second));
}

TEST_F(ContractsTest, GeneratedPagesAreCachedUntilTheGeneratorIsDisabled)
{
    Build();
    auto& generator = Part<ContractsPagesDefinitionsGenerator>();
    const auto first = generator.Get("contracts_gaming", 1);
    EXPECT_EQ(generator.Get("contracts_gaming", 1), first);
    generator.SetEnabled(false);
    generator.SetEnabled(true);
    const auto again = generator.Get("contracts_gaming", 1);
    // The two pages differ as objects but, drawn from the same seed, not in content.
    EXPECT_NE(again, first);
    EXPECT_EQ(Read(*again), Read(*first));
    EXPECT_EQ(generator.Get("contracts_nobody", 1), nullptr);
    EXPECT_TRUE(CareerTesting::LoggedError(log(), "Couldn't find contracts page to generate from: contracts_nobody"));
}

TEST_F(ContractsTest, APoolShortOfStatisticsGivesShorterContractsWithoutExtraDraws)
{
    // Both entries share one statistic, so the first pick empties the pool and one condition
    // remains, worth 4 or 8. The lists change before Build, which hands them to the generator.
    Generator.ConditionsPool = {{EContractStatistic::Orders, 4}, {EContractStatistic::Orders, 8}};
    Generator.CharacterIds.clear();
    Build();
    const auto page = Part<ContractsPagesDefinitionsGenerator>().Generate("contracts_gaming", 1);
    ASSERT_NE(page, nullptr);
    for (const ContractDefinition& contract : page->Contracts) {
        ASSERT_EQ(contract.Conditions.size(), 1u);
        EXPECT_EQ(contract.Conditions[0].Statistic, EContractStatistic::Orders);
        EXPECT_TRUE(contract.CharacterId.empty());
    }
}

} // namespace
