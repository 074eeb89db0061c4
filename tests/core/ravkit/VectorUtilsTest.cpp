/*
 * Checks vector conversions, rotation about a point, removal of near duplicates and squared
 * distance. All are direct calls with small hand-worked inputs.
 */
#include "core/ravkit/utils/MathFunctions.h"
#include "core/ravkit/utils/VectorUtils.h"

#include <gtest/gtest.h>

using namespace Ravkit::Modules::Utils;
using Engine::Vector2;
using Engine::Vector3;
using Engine::Vector3Int;

namespace {

TEST(VectorUtils, Conversions)
{
    EXPECT_EQ(VectorUtils::ToVector2({1, 2, 3}), Vector2(1, 2));
    EXPECT_EQ(VectorUtils::ToVector3(Vector2(1, 2), 7), Vector3(1, 2, 7));
    // Components round up, not to the nearest: 1.2 becomes 2 and -1.7 becomes -1.
    EXPECT_EQ(VectorUtils::ToVector3Int({1.2f, -1.7f, 3.0f}), Vector3Int(2, -1, 3));
    EXPECT_EQ(VectorUtils::ToVector3(Vector3Int(4, -5, 6)), Vector3(4, -5, 6));
}

TEST(VectorUtils, RotateAroundIsCounterClockwise)
{
    // The offset from the pivot, (1, 0), turns to (0, 1), which gives (1, 2). A tolerance is
    // needed because the sine and cosine are not exact in float.
    const Vector2 r = VectorUtils::RotateAround({2, 1}, {1, 1}, 90);
    EXPECT_NEAR(r.x, 1, 1e-5f);
    EXPECT_NEAR(r.y, 2, 1e-5f);
    const Vector2 half = VectorUtils::RotateAround({3, 0}, {0, 0}, 180);
    EXPECT_NEAR(half.x, -3, 1e-5f);
    EXPECT_NEAR(half.y, 0, 1e-5f);
}

TEST(VectorUtils, RemoveSimilarPointsKeepsFirstOfEachCluster)
{
    EXPECT_TRUE(VectorUtils::RemoveSimilarPoints({}, 0.1f).empty());
    EXPECT_EQ(VectorUtils::RemoveSimilarPoints({{1, 1, 1}}, 0.1f).size(), 1u);

    // The third point is 0.05 from the first and the fourth 0.05 from the second, so both go. The
    // last is 0.2 away on z and stays; the order is kept.
    const std::vector<Vector3> points = {{0, 0, 0}, {5, 0, 0}, {0.05f, 0, 0}, {5, 0.05f, 0}, {0, 0, 0.2f}};
    const auto kept = VectorUtils::RemoveSimilarPoints(points, 0.1f);
    EXPECT_EQ(kept, (std::vector<Vector3>{{0, 0, 0}, {5, 0, 0}, {0, 0, 0.2f}}));

    // A chain where each point is close only to the one before: only the first stays.
    const std::vector<Vector3> chain = {{0, 0, 0}, {0.08f, 0, 0}, {0.16f, 0, 0}, {0.24f, 0, 0}};
    // The point at 0.24 is well away from the first, yet it goes because of its neighbour at 0.16,
    // which is itself dropped. Removed points still count in comparisons.
    EXPECT_EQ(VectorUtils::RemoveSimilarPoints(chain, 0.1f), (std::vector<Vector3>{{0, 0, 0}}));

    // Strictly below epsilon on every axis.
    EXPECT_EQ(VectorUtils::RemoveSimilarPoints({{0, 0, 0}, {0.5f, 0, 0}}, 0.5f).size(), 2u);
}

TEST(MathFunctions, DistanceSquared)
{
    // The differences are 3, 4 and 0, so 9 + 16 = 25, with no square root taken.
    EXPECT_FLOAT_EQ(MathFunctions::DistanceSquared(Vector3(1, 2, 3), Vector3(4, 6, 3)), 25);
    EXPECT_FLOAT_EQ(MathFunctions::DistanceSquared(Vector2(1, 2), Vector2(-2, -2)), 25);
}

} // namespace
