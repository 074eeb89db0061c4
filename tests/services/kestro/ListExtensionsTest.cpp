/*
 * Checks the random pick from a list under a fixed seed, so every run draws the same items: an
 * empty list gives no value and draws nothing, a filled one reaches each item.
 */
#include "engine/core/Random.h"
#include "services/kestro/Utils/ListExtensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kestro::Utils::ListExtensions;

TEST(ListExtensions, EmptyListGivesNoneWithoutDrawing)
{
    Engine::Random::ScopedState seeded(3);
    const auto before = Engine::Random::GetState();
    EXPECT_FALSE(ListExtensions::RandomItem(std::vector<std::string>{}).has_value());
    EXPECT_EQ(Engine::Random::GetState(), before);
}

TEST(ListExtensions, EveryItemCanBePicked)
{
    Engine::Random::ScopedState seeded(11);
    const std::vector<int> items{4, 5, 6};
    std::vector<int> seen(3, 0);
    for (int i = 0; i < 300; ++i) {
        const auto item = ListExtensions::RandomItem(items);
        ASSERT_TRUE(item.has_value());
        // Items 4 to 6 land in counters 0 to 2.
        ++seen[static_cast<std::size_t>(*item - 4)];
    }
    for (const int count : seen)
        EXPECT_GT(count, 50);
}
