/*
 * Checks how CharactersDefinitionsManager validates ids, draws random customers and loads
 * definitions. It takes two lists, story characters first and job characters second; ids must be
 * unique across both, but random draws use the second list alone. Draws depend on the global
 * random state and on the order left by earlier draws, so repeatable tests fix the seed and build
 * a new manager.
 */
#include "career/characters/CharactersDefinitionsManager.h"
#include "career/characters/CharactersInstaller.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Random.h"
#include "engine/di/DiContainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace {

using Career::CharacterDefinitionHolder;
using Career::CharactersDefinitionsManager;

// The asset name is derived from the id, so the tests need to give ids only.
std::vector<CharacterDefinitionHolder> Holders(std::initializer_list<const char*> ids)
{
    std::vector<CharacterDefinitionHolder> holders;
    for (const char* id : ids)
        holders.push_back({id, std::string("character_") + id});
    return holders;
}

TEST(CharactersDefinitionsManager, AnIdUsedTwiceFailsInstallation)
{
    // The first case repeats an id across the two lists, the second within one list. Both must
    // fail, because a definition is looked up by id alone.
    EXPECT_THROW(CharactersDefinitionsManager(Holders({"a"}), Holders({"b", "a"})), std::invalid_argument);
    EXPECT_THROW(CharactersDefinitionsManager({}, Holders({"b", "b"})), std::invalid_argument);
}

TEST(CharactersDefinitionsManager, RandomCustomersAreJobCharactersOnly)
{
    CharactersDefinitionsManager manager(Holders({"story"}), Holders({"a", "b", "c", "d"}));
    for (int i = 0; i < 30; ++i) {
        const auto one = manager.GetRandomIdsIncludedInJobsGenerator(1);
        ASSERT_EQ(one.size(), 1u);
        EXPECT_NE(one[0], "story");
    }
    // Asking for 10 of 4 gives all four once, without repeats or padding. The order is random,
    // hence the sort.
    auto all = manager.GetRandomIdsIncludedInJobsGenerator(10);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<std::string>{"a", "b", "c", "d"}));
    // Without job characters the result is empty; story characters do not step in.
    EXPECT_TRUE(CharactersDefinitionsManager(Holders({"story"}), {}).GetRandomIdsIncludedInJobsGenerator(1).empty());
}

// The shuffle never leaves its current first item in front: run on the authored order every
// time, it would never pick the first authored customer.
TEST(CharactersDefinitionsManager, EveryCustomerComesUpOverManyDraws)
{
    Engine::Random::ScopedState seeded(5);
    // One manager serves all draws, since each shuffle has to start from the order the previous
    // one left.
    CharactersDefinitionsManager manager(Holders({"story"}), Holders({"a", "b", "c", "d"}));
    std::map<std::string, int> picks;
    constexpr int Draws = 6000;
    for (int i = 0; i < Draws; ++i)
        ++picks[manager.GetRandomIdsIncludedInJobsGenerator(1).at(0)];
    // An even share is 6000 / 4 = 1500 picks, and the limit is 80 percent of it, 1200. The fixed
    // seed keeps this from failing by chance.
    for (const char* id : {"a", "b", "c", "d"})
        EXPECT_GT(picks[id], Draws / 4 * 8 / 10) << id;
    EXPECT_EQ(picks.size(), 4u);
}

TEST(CharactersDefinitionsManager, SameSeedPicksTheSameCustomersAgain)
{
    // The same authored data and the same seed give the same run of picks.
    auto run = [](int seed) {
        // Built inside the run, so both runs shuffle from the authored order. A shared manager
        // would start the second run from a different order, and the same seed would not be
        // enough.
        CharactersDefinitionsManager manager({}, Holders({"a", "b", "c", "d", "e"}));
        Engine::Random::ScopedState seeded(seed);
        std::vector<std::string> picks;
        for (int i = 0; i < 20; ++i)
            for (const std::string& id : manager.GetRandomIdsIncludedInJobsGenerator(2))
                picks.push_back(id);
        return picks;
    };
    EXPECT_EQ(run(77), run(77));
    EXPECT_NE(run(77), run(78));
}

TEST(CharactersDefinitionsManager, ShippedCharactersLoadByAddressWithTheirOwnIds)
{
    Engine::DiContainer container;
    Career::CharactersInstaller installer;
    container.Install(installer);
    auto* manager = container.Resolve<CharactersDefinitionsManager>();
    ASSERT_FALSE(manager->Characters().empty());
    ASSERT_FALSE(manager->StoryCharacters().empty());
    for (const auto* list : {&manager->StoryCharacters(), &manager->Characters()}) {
        for (const CharacterDefinitionHolder& holder : *list) {
            auto load = manager->LoadCharacterDefinition(holder.Id);
            // Loads finish before the call returns, so the result can be read without stepping
            // frames.
            ASSERT_TRUE(load->IsDone());
            ASSERT_NE(load->Result(), nullptr) << holder.Asset;
            // The id inside the asset must match the id it was requested by, which catches an
            // entry pointing at another character's asset.
            EXPECT_EQ(load->Result()->Id, holder.Id);
            load->Release();
            // Release drops the result, so callers must finish with the definition first.
            EXPECT_EQ(load->Result(), nullptr);
        }
    }
    // An unknown id throws from the call itself instead of returning a failed load.
    EXPECT_THROW(manager->LoadCharacterDefinition("nobody"), Engine::KeyNotFoundException);
}

} // namespace
