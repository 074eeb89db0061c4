/*
 * Checks the float easing functions against double precision formulas held in one table. A single
 * loop runs over the table and samples the range from 0 to 1, so a new curve needs only a new row.
 * A separate test looks at the midpoint, where the in-out curves change from one formula to the
 * other.
 */
#include "core/ravkit/utils/Easing.h"

#include <gtest/gtest.h>

#include <cmath>

using Ravkit::Modules::Utils::Easing;

namespace {

// Pairs a function under test with its reference. Lambdas without captures convert to plain
// function pointers, so rows need no other storage.
struct Curve {
    const char* name;
    float (*ease)(float);
    float (*reference)(double);
};

// Each curve against its textbook form in double precision, over the whole range.
const Curve Curves[] = {
    {"Linear", Easing::Linear, [](double t) { return float(t); }},
    {"InQuad", Easing::InQuad, [](double t) { return float(t * t); }},
    {"OutQuad", Easing::OutQuad, [](double t) { return float(1 - (1 - t) * (1 - t)); }},
    {"InOutQuad", Easing::InOutQuad, [](double t) { return float(t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2); }},
    {"InCubic", Easing::InCubic, [](double t) { return float(t * t * t); }},
    {"OutCubic", Easing::OutCubic, [](double t) { return float(1 - std::pow(1 - t, 3)); }},
    {"InOutCubic", Easing::InOutCubic, [](double t) { return float(t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2); }},
    {"InQuart", Easing::InQuart, [](double t) { return float(std::pow(t, 4)); }},
    {"OutQuart", Easing::OutQuart, [](double t) { return float(1 - std::pow(1 - t, 4)); }},
    {"InOutQuart", Easing::InOutQuart, [](double t) { return float(t < 0.5 ? 8 * std::pow(t, 4) : 1 - std::pow(-2 * t + 2, 4) / 2); }},
    {"InQuint", Easing::InQuint, [](double t) { return float(std::pow(t, 5)); }},
    {"OutQuint", Easing::OutQuint, [](double t) { return float(1 - std::pow(1 - t, 5)); }},
    {"InOutQuint", Easing::InOutQuint, [](double t) { return float(t < 0.5 ? 16 * std::pow(t, 5) : 1 - std::pow(-2 * t + 2, 5) / 2); }},
};

TEST(Easing, CurvesMatchTheirFormsAndEndpoints)
{
    for (const auto& curve : Curves) {
        // The endpoints get a tighter check than the 1e-5 used below, so an animation starts and
        // ends on its exact values.
        EXPECT_FLOAT_EQ(curve.ease(0.0f), 0.0f) << curve.name;
        EXPECT_FLOAT_EQ(curve.ease(1.0f), 1.0f) << curve.name;
        for (int i = 0; i <= 100; ++i) {
            // Dividing a counter avoids the error that repeated adding of 0.01f would build up,
            // and makes the last sample exactly 1.
            const float t = static_cast<float>(i) / 100.0f;
            EXPECT_NEAR(curve.ease(t), curve.reference(t), 1e-5f) << curve.name << " at " << t;
        }
    }
}

TEST(Easing, InOutCurvesTakeSecondBranchAtHalf)
{
    // The two formulas must meet here or the motion would jump. For InOutCubic, 4 * 0.125 = 0.5
    // and 1 - 1 / 2 = 0.5.
    EXPECT_FLOAT_EQ(Easing::InOutQuad(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(Easing::InOutCubic(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(Easing::InOutQuart(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(Easing::InOutQuint(0.5f), 0.5f);
}

} // namespace
