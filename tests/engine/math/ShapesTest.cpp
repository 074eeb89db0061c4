/*
 * Checks the geometric shapes and the colour types against small hand-worked numbers, with much of
 * the attention on edges: which borders count as inside, what an out parameter holds after a miss,
 * and how values round or clamp. The boxes, planes and rectangles are each built once and then
 * queried, and the box in the first test grows step by step, so its later checks depend on the
 * earlier calls. The colour test goes back and forth between float and byte colours and between
 * RGB and HSV.
 */
#include "MathPrinters.h"
#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/Plane.h"
#include "engine/core/Ray.h"
#include "engine/core/Rect.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(Bounds, EncapsulateContainsIntersects)
{
    // The second argument is the full size, so the extents are half of it.
    Bounds b({0, 0, 0}, {2, 2, 2});
    EXPECT_TRUE(Near(b.extents, {1, 1, 1}));
    // Only the +X side moves: x now runs from -1 to 3, which shifts the centre to 1.
    b.Encapsulate(Vector3(3, 0, 0));
    EXPECT_TRUE(Near(b.min(), {-1, -1, -1}));
    EXPECT_TRUE(Near(b.max(), {3, 1, 1}));
    EXPECT_TRUE(Near(b.center, {1, 0, 0}));
    b.Encapsulate(Bounds({0, 5, 0}, {1, 1, 1}));
    EXPECT_TRUE(Near(b.max(), {3, 5.5f, 1}));

    // The borders belong to the box, so its own corner is inside.
    EXPECT_TRUE(b.Contains({3, 5.5f, 1}));
    EXPECT_FALSE(b.Contains({3.01f, 0, 0}));
    // This box starts at x = 3, exactly where b ends, and touching counts as intersecting. The
    // next one starts at 3.5 and leaves a gap.
    EXPECT_TRUE(b.Intersects(Bounds({4, 0, 0}, {2, 2, 2})));
    EXPECT_FALSE(b.Intersects(Bounds({4.5f, 0, 0}, {2, 2, 2})));
    EXPECT_TRUE(Near(b.ClosestPoint({10, 0, 0}), {3, 0, 0}));
    // The nearest point has x = 3, so the gap is 2 and its square is 4.
    EXPECT_FLOAT_EQ(b.SqrDistance({5, 0, 0}), 4.0f);
}

TEST(Bounds, IntersectRayTable)
{
    const Bounds box({0, 0, 0}, {2, 2, 2});
    struct Case {
        const char* what;
        Ray ray;
        bool hit;
        float distance;
    };
    // The diagonal row shows that distances are real lengths: from (-2, -2, -2) to the corner at
    // (-1, -1, -1) is the square root of 3, although the direction was given as (1, 1, 1). A ray
    // starting inside hits at distance 0.
    const Case cases[] = {
        {"straight at a face", Ray({0, 0, -5}, {0, 0, 1}), true, 4.0f},
        {"pointing away", Ray({0, 0, -5}, {0, 0, -1}), false, 0.0f},
        {"passing beside", Ray({2, 0, -5}, {0, 0, 1}), false, 0.0f},
        {"from inside", Ray({0, 0, 0}, {1, 0, 0}), true, 0.0f},
        {"diagonal to a corner", Ray({-2, -2, -2}, {1, 1, 1}), true, 1.7320508f},
        {"parallel inside the slab", Ray({0.5f, 0.5f, -3}, {0, 0, 1}), true, 2.0f},
    };
    for (const Case& c : cases) {
        // Starts at -1 so that a miss has to write 0 itself to pass.
        float distance = -1.0f;
        EXPECT_EQ(box.IntersectRay(c.ray, distance), c.hit) << c.what;
        EXPECT_NEAR(distance, c.distance, 1e-4f) << c.what;
    }
}

TEST(Plane, SideDistanceRaycastClosestPoint)
{
    const Plane ground(Vector3::up(), Vector3(0, 2, 0));
    // The plane equation is dot(normal, p) + distance = 0, so a floor at height 2 with its normal
    // up stores -2.
    EXPECT_FLOAT_EQ(ground.distance, -2.0f);
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint({5, 5, 5}), 3.0f);
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint({0, 0, 0}), -2.0f);
    EXPECT_TRUE(ground.GetSide({0, 3, 0}));
    EXPECT_FALSE(ground.GetSide({0, 1, 0}));
    EXPECT_TRUE(Near(ground.ClosestPointOnPlane({4, 9, -1}), {4, 2, -1}));

    float enter = 0.0f;
    EXPECT_TRUE(ground.Raycast(Ray({1, 10, 1}, {0, -1, 0}), enter));
    EXPECT_FLOAT_EQ(enter, 8.0f);
    EXPECT_FALSE(ground.Raycast(Ray({1, 10, 1}, {0, 1, 0}), enter));
    // A plane behind the ray reports no hit but still yields the negative distance. A parallel ray
    // leaves 0 instead, which lets a caller tell the two misses apart.
    EXPECT_FLOAT_EQ(enter, -8.0f);
    EXPECT_FALSE(ground.Raycast(Ray({1, 10, 1}, {1, 0, 0}), enter));
    EXPECT_FLOAT_EQ(enter, 0.0f);

    const Plane fromPoints({0, 0, 0}, {0, 1, 0}, {1, 0, 0});
    // The points run clockwise as seen from the side the normal faces, so swapping two of them
    // would flip it.
    EXPECT_TRUE(Near(fromPoints.normal, Vector3::back()));
}

TEST(Rect, EdgesContainsOverlaps)
{
    const Rect r(10, 20, 30, 40);
    EXPECT_FLOAT_EQ(r.xMax(), 40.0f);
    EXPECT_FLOAT_EQ(r.yMax(), 60.0f);
    EXPECT_EQ(r.center(), Vector2(25, 40));
    EXPECT_TRUE(r.Contains({10, 20}));
    // The minimum edges are inside and the maximum edges are not, so rectangles laid side by side
    // never both claim a point. Overlaps follows suit: sharing the edge at x = 40 is not enough.
    EXPECT_FALSE(r.Contains({40, 30}));
    EXPECT_TRUE(r.Overlaps(Rect(39, 59, 5, 5)));
    EXPECT_FALSE(r.Overlaps(Rect(40, 20, 5, 5)));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 8), Rect(1, 2, 3, 6));
    Rect moved = r;
    // Moving the left edge keeps the right one at 40, so the width grows from 30 to 40.
    moved.SetXMin(0);
    EXPECT_EQ(moved, Rect(0, 20, 40, 40));
    EXPECT_EQ(r.PointToNormalized({25, 60}), Vector2(0.5f, 1.0f));
}

TEST(Color, ConversionsLerpAndHsv)
{
    // Channels are clamped to 0..1 and then rounded: 0.5 * 255 = 127.5 becomes 128.
    const Color32 bytes = Color(1.0f, 0.5f, -1.0f, 2.0f);
    EXPECT_EQ(bytes, Color32(255, 128, 0, 255));
    const Color back = Color32(255, 0, 51, 255);
    EXPECT_EQ(back, Color(1.0f, 0.0f, 0.2f, 1.0f));
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.25f), Color(0.25f, 0.25f, 0.25f, 1));
    EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 255, 255, 255), 0.5f), Color32(128, 128, 128, 128));
    // NaN has to end up as 0, since casting it straight to an integer is undefined.
    EXPECT_EQ(Color32(Color(std::nanf(""), 0, 0, 0)), Color32(0, 0, 0, 0));

    struct Case {
        Color rgb;
        float h, s, v;
    };
    // Hue is a fraction of a full turn, so green sits at 1/3. For (0.2, 0.4, 0.4) saturation is
    // (0.4 - 0.2) / 0.4 = 0.5. Grey has no hue, and 0 is used for it.
    const Case cases[] = {
        {Color::red(), 0.0f, 1.0f, 1.0f},
        {Color::green(), 1.0f / 3.0f, 1.0f, 1.0f},
        {Color::blue(), 2.0f / 3.0f, 1.0f, 1.0f},
        {Color(1, 0, 1), 5.0f / 6.0f, 1.0f, 1.0f},
        {Color(0.5f, 0.5f, 0.5f), 0.0f, 0.0f, 0.5f},
        {Color(0.2f, 0.4f, 0.4f), 0.5f, 0.5f, 0.4f},
    };
    for (const Case& c : cases) {
        float h = -1, s = -1, v = -1;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f) << testing::PrintToString(c.rgb);
        EXPECT_NEAR(s, c.s, 1e-5f);
        EXPECT_NEAR(v, c.v, 1e-5f);
        EXPECT_EQ(Color::HSVToRGB(c.h, c.s, c.v), c.rgb);
    }
    EXPECT_NEAR(Color(0.5f, 0.5f, 0.5f).linear().gamma().r, 0.5f, 1e-5f);
}
