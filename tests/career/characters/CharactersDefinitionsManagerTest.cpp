#include "career/characters/CharactersDefinitionsManager.h"
#include "career/characters/CharactersInstaller.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Random.h"
#include "engine/di/DiContainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace {

using Career::CharacterDefinitionHolder;
using Career::CharactersDefinitionsManager;

std::vector<CharacterDefinitionHolder> Holders(std::initializer_list<const char*> ids)
{
    std::vector<CharacterDefinitionHolder> holders;
    for (const char* id : ids)
        holders.push_back({id, std::string("character_") + id});
    return holders;
}

TEST(CharactersDefinitionsManager, AnIdUsedTwiceFailsInstallation)
{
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
    auto all = manager.GetRandomIdsIncludedInJobsGenerator(10);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_TRUE(CharactersDefinitionsManager(Holders({"story"}), {}).GetRandomIdsIncludedInJobsGenerator(1).empty());
}

TEST(CharactersDefinitionsManager, SameSeedPicksTheSameCustomerAgain)
{
    CharactersDefinitionsManager manager({}, Holders({"a", "b", "c", "d", "e"}));
    std::vector<std::string> first, second;
    {
        Engine::Random::ScopedState seeded(77);
        first = manager.GetRandomIdsIncludedInJobsGenerator(3);
    }
    {
        Engine::Random::ScopedState seeded(77);
        second = manager.GetRandomIdsIncludedInJobsGenerator(3);
    }
    EXPECT_EQ(first, second);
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
            ASSERT_TRUE(load->IsDone());
            ASSERT_NE(load->Result(), nullptr) << holder.Asset;
            EXPECT_EQ(load->Result()->Id, holder.Id);
            load->Release();
            EXPECT_EQ(load->Result(), nullptr);
        }
    }
    EXPECT_THROW(manager->LoadCharacterDefinition("nobody"), Engine::KeyNotFoundException);
}

} // namespace
