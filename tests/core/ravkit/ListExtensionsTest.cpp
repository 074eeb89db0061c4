/*
 * Covers shuffling and random picking from containers, driven by the engine's shared random
 * generator. The tests reseed that generator before drawing, so a result can be repeated, compared
 * with a second call or rebuilt by hand. Loops over many seeds check rules that must hold whatever
 * is drawn. Shuffling works in place, and taking several random elements is built on it, so that
 * call also reorders the caller's list.
 */
#include "core/ravkit/utils/ListExtensions.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <list>
#include <numeric>
#include <set>
#include <string>

using Engine::Random;
using Ravkit::Modules::Utils::ListExtensions;

namespace {

// Gives 0 to n - 1, so an item's value is also its starting index. The shuffle tests rely on this
// to see whether an item moved.
std::vector<int> Iota(int n)
{
    std::vector<int> items(static_cast<size_t>(n));
    std::iota(items.begin(), items.end(), 0);
    return items;
}

TEST(ListExtensions, ShuffleLeavesListsOfFewerThanThreeItemsAsTheyAre)
{
    Random::ScopedState keep(0);
    for (int seed = 0; seed < 50; ++seed) {
        Random::InitState(seed);
        for (int n = 0; n < 3; ++n) {
            auto items = Iota(n);
            // Comparing addresses proves that the caller's own list is returned, not a copy.
            EXPECT_EQ(&ListExtensions::Shuffle(items), &items);
            EXPECT_EQ(items, Iota(n));
        }
    }
}

TEST(ListExtensions, ShuffleIsAPermutationWithNoItemInItsPlace)
{
    Random::ScopedState keep(0);
    for (int n = 3; n <= 12; ++n) {
        for (int seed = 0; seed < 200; ++seed) {
            Random::InitState(seed);
            auto items = Iota(n);
            ListExtensions::Shuffle(items);
            // Sorting a copy back to 0..n-1 shows that no item was lost or doubled, while the
            // shuffled order stays available for the check below.
            auto sorted = items;
            std::sort(sorted.begin(), sorted.end());
            ASSERT_EQ(sorted, Iota(n)) << "n " << n << " seed " << seed;
            for (int i = 0; i < n; ++i)
                ASSERT_NE(items[static_cast<size_t>(i)], i) << "n " << n << " seed " << seed;
        }
    }
}

// Of the six orders of three items, one moves nothing and three leave one item in place. Only the
// two rotations remain, and 200 seeds are enough to see both.
TEST(ListExtensions, ShuffleOfThreeGivesOnlyTheTwoRotations)
{
    Random::ScopedState keep(0);
    std::set<std::vector<std::string>> seen;
    for (int seed = 0; seed < 200; ++seed) {
        Random::InitState(seed);
        std::vector<std::string> items = {"A", "B", "C"};
        ListExtensions::Shuffle(items);
        seen.insert(items);
    }
    EXPECT_EQ(seen, (std::set<std::vector<std::string>>{{"B", "C", "A"}, {"C", "A", "B"}}));
}

TEST(ListExtensions, ShuffleRepeatsUnderASeedAndDrawsOncePerItem)
{
    Random::ScopedState keep(0);
    Random::InitState(1234);
    auto first = Iota(9);
    ListExtensions::Shuffle(first);
    // The next value after the shuffle acts as a fingerprint of the generator's state. It matches
    // the later one only if both paths used up the same draws.
    const float after = Random::value();

    Random::InitState(1234);
    auto second = Iota(9);
    ListExtensions::Shuffle(second);
    EXPECT_EQ(first, second);

    // The same draws by hand: one per index from the last down to 0.
    Random::InitState(1234);
    auto manual = Iota(9);
    // The upper bound of Range is exclusive, so an index above 0 is swapped with a lower one and
    // never with itself; that is why no item keeps its place. The last step, i = 0, swaps item 0
    // with itself but is kept so that the sequence of calls matches.
    for (int i = 8; i >= 0; --i)
        std::swap(manual[static_cast<size_t>(i)], manual[static_cast<size_t>(Random::Range(0, i))]);
    EXPECT_EQ(manual, first);
    EXPECT_EQ(Random::value(), after);
}

TEST(ListExtensions, GetRandomMaxElementsShufflesCallersListAndTakesItsFirstItems)
{
    Random::ScopedState keep(0);
    for (int seed = 0; seed < 100; ++seed) {
        Random::InitState(seed);
        std::vector<std::string> items = {"A", "B", "C", "D"};
        const auto picked = ListExtensions::GetRandomMaxElements(items, 2);
        ASSERT_EQ(picked.size(), 2u);
        // The picks equal the head of the list after the call, which shows that the shuffle was
        // done on the caller's list itself.
        EXPECT_EQ(picked[0], items[0]);
        EXPECT_EQ(picked[1], items[1]);
        EXPECT_NE(items[0], "A"); // the shuffle moved every item

        std::vector<std::string> again = {"A", "B", "C", "D"};
        // A count above the size is cut to the size: asking for 10 of 4 gives 4.
        EXPECT_EQ(ListExtensions::GetRandomMaxElements(again, 10).size(), 4u);
        EXPECT_TRUE(ListExtensions::GetRandomMaxElements(again, 0).empty());

        std::vector<std::string> three = {"A", "B", "C"};
        // With three items the first cannot stay first, so a single pick from a fresh list is B or
        // C but not A.
        EXPECT_NE(ListExtensions::GetRandomMaxElements(three, 1), std::vector<std::string>{"A"});
    }
}

TEST(ListExtensions, GetRandomMaxElementsRefusesNegativeCount)
{
    Random::ScopedState keep(0);
    Engine::LogCapture log;
    auto items = Iota(5);
    EXPECT_TRUE(ListExtensions::GetRandomMaxElements(items, -1).empty());
    // The count is refused before the shuffle, so the list keeps its order.
    EXPECT_EQ(items, Iota(5));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
}

TEST(ListExtensions, RandomIndexAndItemOfEmptyList)
{
    Random::ScopedState keep(0);
    // With nothing to pick, the index is -1 and the item is the default of its type, such as 0 or
    // nullptr. Callers cannot tell that 0 from a stored 0.
    EXPECT_EQ(ListExtensions::RandomIndex(std::vector<int>{}), -1);
    EXPECT_EQ(ListExtensions::RandomItem(std::vector<int>{}), 0);
    EXPECT_EQ(ListExtensions::RandomItem(std::vector<const char*>{}), nullptr);
    EXPECT_EQ(ListExtensions::RandomItem(std::vector<std::string>{}), "");
    EXPECT_EQ(ListExtensions::RandomElement(std::set<int>{}), 0);
}

TEST(ListExtensions, RandomPicksCoverTheListAndFollowTheSeed)
{
    Random::ScopedState keep(0);
    const std::vector<int> items = {10, 20, 30, 40};
    std::set<int> indices, picked, elements;
    for (int seed = 0; seed < 200; ++seed) {
        Random::InitState(seed);
        const int index = ListExtensions::RandomIndex(items);
        // Reseeding before each of the three calls gives them the same draw, so index, item and
        // element must agree.
        Random::InitState(seed);
        const int item = ListExtensions::RandomItem(items);
        Random::InitState(seed);
        // A std::list has no indexing, so this covers containers that can only be walked.
        const int element = ListExtensions::RandomElement(std::list<int>(items.begin(), items.end()));
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 4);
        EXPECT_EQ(item, items[static_cast<size_t>(index)]);
        EXPECT_EQ(element, item);
        indices.insert(index);
    }
    EXPECT_EQ(indices.size(), 4u);
}

} // namespace
