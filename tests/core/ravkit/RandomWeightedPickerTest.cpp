/*
 * Checks weighted picking by tying it to the underlying draw. A picker sums the weights when
 * built, then draws a number below that total and walks the items until their running weight
 * passes it. Because the tests know the seed, they can make the same draw themselves and tell
 * which item must come out. The picker is used with raw pointers, plain values and shared
 * pointers.
 */
#include "core/ravkit/utils/RandomWeightedPicker.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

using Engine::Random;
using Ravkit::Modules::Utils::IWeighted;
using Ravkit::Modules::Utils::RandomWeightedPicker;

namespace {

struct Item : IWeighted {
    Item(std::string name, int weight) : Name(std::move(name)), W(weight) {}
    int Weight() const override { return W; }
    std::string Name;
    int W;
};

// The draw the picker will make after this seed.
int DrawAfter(int seed, int total)
{
    // Must stay the same call with the same bounds as the picker's own draw, or the predicted
    // number would not be the one it uses.
    Random::InitState(seed);
    return Random::Range(0, total);
}

TEST(RandomWeightedPicker, EachItemOwnsItsRangeOfDraws)
{
    Random::ScopedState keep(0);
    Item common{"common", 90}, rare{"rare", 9}, legendary{"legendary", 1};
    const std::vector<const Item*> items = {&common, &rare, &legendary};
    RandomWeightedPicker<const Item*> picker(items);
    EXPECT_EQ(picker.TotalWeight(), 100);

    // Every draw maps to the item whose range holds it: 0-89, 90-98, 99.
    std::map<int, std::string> byDraw;
    // Runs until all 100 draws have turned up; 5000 seeds is only a cap that keeps a failure from
    // looping forever.
    for (int seed = 0; seed < 5000 && byDraw.size() < 100; ++seed) {
        const int r = DrawAfter(seed, 100);
        // The prediction has already used the generator, so it is seeded again to let the picker
        // see the same draw.
        Random::InitState(seed);
        byDraw[r] = picker.Next()->Name;
    }
    ASSERT_EQ(byDraw.size(), 100u);
    for (const auto& [r, name] : byDraw) {
        const char* expected = r < 90 ? "common" : r < 99 ? "rare" : "legendary";
        EXPECT_EQ(name, expected) << "draw " << r;
    }
}

TEST(RandomWeightedPicker, ZeroWeightIsNeverPicked)
{
    Random::ScopedState keep(0);
    // The total is 2: draw 0 belongs to "a" and draw 1 to "b". A zero weight owns an empty range,
    // even at the front of the list.
    const std::vector<Item> items = {{"none", 0}, {"a", 1}, {"none2", 0}, {"b", 1}};
    RandomWeightedPicker<Item> picker(items);
    std::map<std::string, int> counts;
    for (int seed = 0; seed < 200; ++seed) {
        Random::InitState(seed);
        counts[picker.Next().Name]++;
    }
    EXPECT_EQ(counts.count("none"), 0u);
    EXPECT_EQ(counts.count("none2"), 0u);
    EXPECT_GT(counts["a"], 0);
    EXPECT_GT(counts["b"], 0);
}

TEST(RandomWeightedPicker, NoPositiveWeightThrows)
{
    Random::ScopedState keep(0);
    // An empty list and a list whose weights sum to 0 end the same way, with an exception rather
    // than a default item.
    EXPECT_THROW(RandomWeightedPicker<Item>(std::vector<Item>{}).Next(), Engine::InvalidOperationException);
    EXPECT_THROW(RandomWeightedPicker<Item>(std::vector<Item>{{"z", 0}}).Next(), Engine::InvalidOperationException);
}

TEST(RandomWeightedPicker, WeightsAreReadAgainButTotalIsKept)
{
    Random::ScopedState keep(0);
    auto first = std::make_shared<Item>("first", 1);
    auto second = std::make_shared<Item>("second", 1);
    RandomWeightedPicker<std::shared_ptr<Item>> picker(std::vector{first, second});
    // Draw 1 now falls to "first" only because its weight is read again. Had the total grown to 3
    // as well, draw 2 would reach "second".
    first->W = 2; // now covers every draw of the total 2
    for (int seed = 0; seed < 50; ++seed) {
        Random::InitState(seed);
        EXPECT_EQ(picker.Next(), first);
    }
}

} // namespace
