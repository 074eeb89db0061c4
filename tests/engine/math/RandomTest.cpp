/*
 * Checks the global random generator down to exact words: seeding, the xorshift step, ranges,
 * shapes and saved states. The generator is one shared state of four words, and each draw moves it
 * on by one step, so the tests either set the state directly or seed it before they compare. Much
 * of the checking guards that step count, since a draw that used none or two would shift every
 * later value of a seeded sequence.
 */
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

using namespace Engine;

namespace {

// Takes raw words, so two sequences can be compared without the rounding or scaling of a range.
std::vector<std::uint32_t> Draws(int count)
{
    std::vector<std::uint32_t> words;
    for (int i = 0; i < count; ++i) {
        words.push_back(Random::NextUInt());
    }
    return words;
}

// Restores the global generator so tests do not leak their seeds into each other.
class RandomTest : public testing::Test {
    // Taken when gtest constructs the fixture, which it does anew for each test, so before the
    // test body seeds anything.
    Random::State _saved = Random::GetState();

protected:
    // The destructor runs even if an ASSERT leaves the test body early.
    ~RandomTest() override { Random::SetState(_saved); }
};

} // namespace

TEST_F(RandomTest, SeedExpandsLikeTheClassicInitialiser)
{
    Random::InitState(42);
    const Random::State s = Random::GetState();
    EXPECT_EQ(s.s0, 42u);
    // Each word is the one before times the constant plus 1. The arithmetic is unsigned, so it
    // wraps at 32 bits instead of overflowing.
    EXPECT_EQ(s.s1, 42u * 1812433253u + 1u);
    EXPECT_EQ(s.s2, s.s1 * 1812433253u + 1u);
    EXPECT_EQ(s.s3, s.s2 * 1812433253u + 1u);

    Random::InitState(-1);
    // A negative seed keeps its bit pattern, so -1 becomes all ones.
    EXPECT_EQ(Random::GetState().s0, 0xFFFFFFFFu);
}

TEST_F(RandomTest, XorshiftStepMatchesHandComputation)
{
    Random::SetState({1, 2, 3, 4});
    // t = 1 ^ (1 << 11) = 2049; w = 4 ^ (4 >> 19) ^ (2049 ^ (2049 >> 8)) = 4 ^ 2049 ^ 8 = 2061.
    EXPECT_EQ(Random::NextUInt(), 2061u);
    // The oldest word drops out, the other three move down and the new word goes in last.
    EXPECT_EQ(Random::GetState(), (Random::State{2, 3, 4, 2061}));
}

TEST_F(RandomTest, SameSeedSameSequenceAndStateRestores)
{
    Random::InitState(1234);
    const auto first = Draws(50);
    Random::InitState(1234);
    EXPECT_EQ(Draws(50), first);
    Random::InitState(1235);
    EXPECT_NE(Draws(50), first);

    Random::InitState(7);
    // Moves away from the seed first, so the saved state is one from the middle of a sequence.
    Draws(3);
    const Random::State saved = Random::GetState();
    const auto after = Draws(10);
    Random::SetState(saved);
    EXPECT_EQ(Draws(10), after);
}

TEST_F(RandomTest, ScopedStateSeedsAndRestores)
{
    Random::InitState(99);
    const Random::State before = Random::GetState();
    std::vector<int> seeded;
    {
        // Seeds on entry and puts the former state back on exit, so the five draws inside leave no
        // trace outside.
        Random::ScopedState scope(161741);
        for (int i = 0; i < 5; ++i) {
            seeded.push_back(Random::Range(0, 1000));
        }
    }
    EXPECT_EQ(Random::GetState(), before);
    {
        // The same seed must give the same numbers again, whatever the outer generator was doing.
        Random::ScopedState scope(161741);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(Random::Range(0, 1000), seeded[static_cast<size_t>(i)]);
        }
    }
}

TEST_F(RandomTest, EveryCallAdvancesExactlyOnce)
{
    using Call = void (*)();
    // Includes equal and reversed bounds, where a shortcut could return without drawing. They must
    // still use up one step, or later values would depend on the arguments of earlier calls.
    const Call calls[] = {
        [] { Random::Range(0, 10); },
        [] { Random::Range(5, 5); },
        [] { Random::Range(9, 3); },
        [] { Random::Range(INT_MIN, INT_MAX); },
        [] { Random::Range(0.0f, 1.0f); },
        [] { Random::Range(2.0f, 2.0f); },
        [] { Random::value(); },
        [] { Random::insideUnitSphere(); },
        [] { Random::onUnitSphere(); },
        [] { Random::insideUnitCircle(); },
        [] { Random::rotation(); },
    };
    for (size_t i = 0; i < std::size(calls); ++i) {
        Random::InitState(5);
        Random::NextUInt();
        // The reference is the state one raw word after seed 5, and each call below starts from
        // that same seed.
        const Random::State afterOneStep = Random::GetState();
        Random::InitState(5);
        calls[i]();
        EXPECT_EQ(Random::GetState(), afterOneStep) << "call " << i;
    }
}

TEST_F(RandomTest, IntRangeEdgeTable)
{
    struct Case {
        int min;
        int max;
        int expected; // when the range is empty
    };
    // When max is not above min the first argument is returned, so {10, 3} gives 10 and not 3.
    const Case empty[] = {{5, 5, 5}, {10, 3, 10}, {0, 0, 0}, {INT_MAX, INT_MIN, INT_MAX}, {-1, -2, -1}};
    for (const Case& c : empty) {
        Random::InitState(77);
        EXPECT_EQ(Random::Range(c.min, c.max), c.expected);
        // The empty draw still counted: the next value is the generator's second, not its first.
        const int next = Random::Range(0, 1 << 30);
        // Replays the seed to get its first and second values. Both checks are needed: next has to
        // be the second and must differ from the first.
        Random::InitState(77);
        const int firstDraw = Random::Range(0, 1 << 30);
        const int secondDraw = Random::Range(0, 1 << 30);
        EXPECT_NE(next, firstDraw);
        EXPECT_EQ(next, secondDraw);
    }

    Random::InitState(3);
    for (int i = 0; i < 2000; ++i) {
        // The upper bound is exclusive, so 4 is the only possible result.
        EXPECT_EQ(Random::Range(4, 5), 4);
        const int v = Random::Range(-3, 3);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 3);
    }
}

TEST_F(RandomTest, FullIntRangeHasNoOverflowAndBothSigns)
{
    Random::InitState(11);
    bool negative = false, positive = false;
    for (int i = 0; i < 200; ++i) {
        // The span is 4294967295, which doesn't fit in an int, so a signed subtraction would
        // overflow.
        const int v = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative);
    EXPECT_TRUE(positive);
}

TEST_F(RandomTest, FloatRangeIsClosedAndReachesBothEnds)
{
    // With s0 = 0 the next word is s3 ^ (s3 >> 19): pick s3 so its low 23 bits are all 0 or all 1
    // (s1 only keeps the state from being all zero).
    const Random::State lowest{0, 1, 0, 0};
    // Shifting 0x7FFFF0 right by 19 gives 15, and the XOR fills the four low zero bits to make
    // 0x7FFFFF.
    const Random::State highest{0, 1, 0, 0x7FFFF0u};
    Random::SetState(highest);
    // Confirms the prepared state before the table relies on it.
    ASSERT_EQ(Random::NextUInt() & 0x7FFFFFu, 0x7FFFFFu);
    struct Case {
        Random::State state;
        float min, max, expected;
    };
    // Low bits all 0 must return exactly the first bound and all 1 exactly the second, with no
    // rounding error even for 0.1 and 0.7. The last row has its bounds reversed and still starts
    // from the first.
    const Case ends[] = {
        {lowest, -2.0f, 3.0f, -2.0f}, {highest, -2.0f, 3.0f, 3.0f}, {lowest, 0.0f, 1.0f, 0.0f},
        {highest, 0.0f, 1.0f, 1.0f},  {highest, 0.1f, 0.7f, 0.7f},  {lowest, 1e6f, -1e6f, 1e6f},
    };
    for (const Case& c : ends) {
        // Set again for each row, because the draw before has moved the state on.
        Random::SetState(c.state);
        EXPECT_EQ(Random::Range(c.min, c.max), c.expected) << c.min << ".." << c.max;
    }
    Random::SetState(highest);
    EXPECT_EQ(Random::value(), 1.0f);

    Random::InitState(8);
    for (int i = 0; i < 2000; ++i) {
        const float v = Random::Range(1.5f, 2.5f);
        ASSERT_GE(v, 1.5f);
        ASSERT_LE(v, 2.5f);
        // Reversed bounds are no empty range for floats: the result still lies between the two.
        const float swapped = Random::Range(2.5f, 1.5f);
        ASSERT_GE(swapped, 1.5f);
        ASSERT_LE(swapped, 2.5f);
    }
    EXPECT_EQ(Random::Range(4.0f, 4.0f), 4.0f);
}

TEST_F(RandomTest, VectorDrawsStayInShapeAndVary)
{
    Random::InitState(21);
    std::set<float> xs;
    for (int i = 0; i < 500; ++i) {
        const Vector3 in = Random::insideUnitSphere();
        // The small allowance covers float rounding when the length is computed.
        ASSERT_LE(in.magnitude(), 1.0f + 1e-5f);
        const Vector3 on = Random::onUnitSphere();
        ASSERT_NEAR(on.magnitude(), 1.0f, 1e-5f);
        const Vector2 circle = Random::insideUnitCircle();
        ASSERT_LE(circle.magnitude(), 1.0f + 1e-5f);
        const Quaternion q = Random::rotation();
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        xs.insert(on.x);
    }
    // Well over 490 different values in 500 draws show that the direction varies, while leaving
    // room for a few floats to coincide.
    EXPECT_GT(xs.size(), 490u);
}

TEST_F(RandomTest, AllZeroStateIsRefused)
{
    LogCapture capture;
    // Zero is a dead end for xorshift: shifts and XORs of zero words give zero, so the generator
    // would return 0 for ever.
    Random::SetState({});
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    Random::State zero{};
    EXPECT_NE(Random::GetState(), zero);
    EXPECT_NE(Random::NextUInt(), 0u);
}
