/*
 * Checks the scalar helpers and vector types against results worked out by hand. Two tests keep
 * their simple cases in tables of label, result and expected value: the calls run while the array
 * is built and a loop compares afterwards, so the label is what tells a failing row apart. Vector
 * equality has a tolerance of its own, so the exact zero checks go through the squared length
 * instead. The tests share no state and can run in any order.
 */
#include "MathPrinters.h"
#include "engine/core/Mathf.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

using namespace Engine;

TEST(Mathf, ScalarHelpersTable)
{
    struct Case {
        const char* what;
        float got;
        float expected;
    };
    // SmoothStep at 0.25 is 0.25 * 0.25 * (3 - 2 * 0.25) = 0.15625. PingPong(3, 2) has gone 1 past
    // the top and come back down to 1. DeltaAngle from 350 to 10 crosses the wrap, so it is 20 and
    // not -340.
    const Case cases[] = {
        {"Clamp low", Mathf::Clamp(-2.0f, -1.0f, 1.0f), -1.0f},
        {"Clamp high", Mathf::Clamp(5.0f, -1.0f, 1.0f), 1.0f},
        {"Clamp01", Mathf::Clamp01(1.5f), 1.0f},
        {"Lerp clamps t", Mathf::Lerp(0.0f, 10.0f, 2.0f), 10.0f},
        {"LerpUnclamped", Mathf::LerpUnclamped(0.0f, 10.0f, 2.0f), 20.0f},
        {"InverseLerp", Mathf::InverseLerp(10.0f, 20.0f, 15.0f), 0.5f},
        {"InverseLerp equal ends", Mathf::InverseLerp(3.0f, 3.0f, 7.0f), 0.0f},
        {"MoveTowards stops at target", Mathf::MoveTowards(0.0f, 1.0f, 5.0f), 1.0f},
        {"MoveTowards steps", Mathf::MoveTowards(0.0f, -10.0f, 2.0f), -2.0f},
        {"Repeat negative", Mathf::Repeat(-1.0f, 3.0f), 2.0f},
        {"Repeat", Mathf::Repeat(7.5f, 3.0f), 1.5f},
        {"PingPong rising", Mathf::PingPong(1.0f, 2.0f), 1.0f},
        {"PingPong falling", Mathf::PingPong(3.0f, 2.0f), 1.0f},
        {"SmoothStep mid", Mathf::SmoothStep(0.0f, 1.0f, 0.5f), 0.5f},
        {"SmoothStep quarter", Mathf::SmoothStep(0.0f, 1.0f, 0.25f), 0.15625f},
        {"Sign zero", Mathf::Sign(0.0f), 1.0f},
        {"Sign negative", Mathf::Sign(-3.0f), -1.0f},
        {"DeltaAngle wraps", Mathf::DeltaAngle(350.0f, 10.0f), 20.0f},
        {"DeltaAngle backwards", Mathf::DeltaAngle(10.0f, 350.0f), -20.0f},
        {"LerpAngle short way", Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f},
        {"Round half to even", Mathf::Round(2.5f), 2.0f},
        {"Deg2Rad", 180.0f * Mathf::Deg2Rad, Mathf::PI},
    };
    // The tolerance is absolute. Floats near 360 lie about 3e-5 apart, so the LerpAngle row in
    // effect demands exactly 360.
    for (const Case& c : cases) {
        EXPECT_NEAR(c.got, c.expected, 1e-5f) << c.what;
    }
    // 1 + 1e-7 rounds to the float right after 1, so this pair differs by the smallest possible
    // step.
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_EQ(Mathf::NextPowerOfTwo(129), 256);
    // The tie goes to the even neighbour; rounding halves away from zero would give -3.
    EXPECT_EQ(Mathf::RoundToInt(-2.5f), -2);
    // A plain cast truncates towards zero and would give 0 here.
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(0.2f), 1);
    // Casting NaN or a float outside the int range is undefined in C++, so the helpers have to
    // saturate at the int limits and map NaN to 0.
    EXPECT_EQ(Mathf::RoundToInt(1e20f), INT_MAX);
    EXPECT_EQ(Mathf::FloorToInt(-1e20f), INT_MIN);
    EXPECT_EQ(Mathf::RoundToInt(std::nanf("")), 0);
}

TEST(Mathf, SmoothDampConvergesWithoutOvershootAndSurvivesZeroDeltaTime)
{
    // SmoothDamp updates the velocity through its reference, so the same variable must be passed
    // from step to step. 200 steps of 1/60 s make about 3.3 s, some eleven times the smoothing
    // time of 0.3.
    float velocity = 0.0f;
    float value = 0.0f;
    for (int i = 0; i < 200; ++i) {
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        ASSERT_LE(value, 10.0f);
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
    // With no time passed and no distance left, a velocity taken as distance over time would be 0
    // / 0, which is NaN.
    value = Mathf::SmoothDamp(10.0f, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.0f);
    EXPECT_FALSE(std::isnan(velocity));
    EXPECT_FALSE(std::isnan(value));
}

TEST(Vector3, NormalizedIsZeroBelowLimit)
{
    EXPECT_EQ(Vector3(1e-6f, 0.0f, 0.0f).normalized(), Vector3::zero());
    // Just under the limit. The exact comparison matters because == would also accept a tiny
    // non-zero vector.
    EXPECT_EQ(Vector3(9e-6f, 0.0f, 0.0f).normalized().sqrMagnitude(), 0.0f);
    EXPECT_TRUE(Near(Vector3(2e-5f, 0.0f, 0.0f).normalized(), Vector3::right(), 1e-6f));
    EXPECT_TRUE(Near(Vector3(3.0f, 4.0f, 0.0f).normalized(), {0.6f, 0.8f, 0.0f}, 1e-6f));
    Vector3 v(0.0f, 0.0f, -7.0f);
    v.Normalize();
    EXPECT_EQ(v, Vector3::back());
    EXPECT_EQ(Vector2(1e-6f, 1e-6f).normalized().sqrMagnitude(), 0.0f);
    EXPECT_EQ(Vector4(0, 0, 0, 1e-6f).normalized().sqrMagnitude(), 0.0f);
}

TEST(Vector3, EqualityIsWithinOneHundredThousandth)
{
    // The difference of 0.000005 is inside the tolerance, the 0.00002 of the next line outside it.
    EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1.000005f, 2, 3));
    EXPECT_TRUE(Vector3(1, 2, 3) != Vector3(1.00002f, 2, 3));
}

TEST(Vector3, AxesAreLeftHanded)
{
    // The three products follow the cycle right, up, forward; swapping the arguments of one would
    // flip its sign.
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
    // Turning from forward to right is clockwise seen from above: positive about up.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.0f);
}

TEST(Vector3, StaticHelpersTable)
{
    struct Case {
        const char* what;
        Vector3 got;
        Vector3 expected;
    };
    // Project does not need a unit axis: the dot product 8 over the squared length 4 gives 2, and
    // 2 * (0, 2, 0) is (0, 4, 0).
    const Case cases[] = {
        {"Project", Vector3::Project({3, 4, 5}, {0, 2, 0}), {0, 4, 0}},
        {"Project on zero", Vector3::Project({3, 4, 5}, Vector3::zero()), Vector3::zero()},
        {"ProjectOnPlane", Vector3::ProjectOnPlane({3, 4, 5}, Vector3::up()), {3, 0, 5}},
        {"Reflect", Vector3::Reflect({1, -1, 0}, Vector3::up()), {1, 1, 0}},
        {"MoveTowards steps", Vector3::MoveTowards(Vector3::zero(), {10, 0, 0}, 3.0f), {3, 0, 0}},
        {"MoveTowards arrives", Vector3::MoveTowards(Vector3::zero(), {1, 0, 0}, 3.0f), {1, 0, 0}},
        {"ClampMagnitude", Vector3::ClampMagnitude({0, 0, 10}, 2.0f), {0, 0, 2}},
        {"ClampMagnitude short", Vector3::ClampMagnitude({0, 1, 0}, 2.0f), {0, 1, 0}},
        {"Lerp clamps", Vector3::Lerp(Vector3::zero(), Vector3::one(), 3.0f), Vector3::one()},
        {"LerpUnclamped", Vector3::LerpUnclamped(Vector3::zero(), Vector3::one(), -1.0f), -Vector3::one()},
        {"Scale", Vector3::Scale({1, 2, 3}, {2, 3, 4}), {2, 6, 12}},
        {"Min", Vector3::Min({1, 5, 3}, {2, 3, 4}), {1, 3, 3}},
        {"Max", Vector3::Max({1, 5, 3}, {2, 3, 4}), {2, 5, 4}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(c.got, c.expected)) << c.what;
    }
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::up(), Vector3::down()), 180.0f);
    // A zero vector has no direction, so the angle is defined as 0 instead of dividing by its
    // length.
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::zero(), Vector3::down()), 0.0f);
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 1, 1}, {1, 4, 5}), 5.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f);
}

TEST(Vector3, ConvertsToAndFromOtherSizes)
{
    // Initialising with = compiles only while the conversions are implicit. Growing fills with 0,
    // shrinking drops the last components.
    const Vector3 fromTwo = Vector2(1, 2);
    EXPECT_EQ(fromTwo, Vector3(1, 2, 0));
    const Vector2 fromThree = Vector3(1, 2, 3);
    EXPECT_EQ(fromThree, Vector2(1, 2));
    const Vector3 fromFour = Vector4(1, 2, 3, 4);
    EXPECT_EQ(fromFour, Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(Vector3(4, 5, 6)[2], 6.0f);
    EXPECT_THROW(Vector3()[3], std::out_of_range);
}
