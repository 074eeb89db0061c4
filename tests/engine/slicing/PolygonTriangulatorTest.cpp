/*
 * Measures what the triangulator returns for a set of loops and compares it with areas and counts
 * worked out by hand. Fill lays the loops end to end, reads the returned indices as positions in
 * that joined list, and sums the triangles up in a Filled. Area, winding, triangle count and point
 * use are checked together, because a wrong filling can still get one of them right.
 */
#include "engine/slicing/PolygonTriangulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

using Point = PolygonTriangulator::Point;
using Loop = std::vector<Point>;

Loop Rect(double x0, double y0, double x1, double y1, bool clockwise = false)
{
    // Counter-clockwise with y pointing up; reversing the list gives the same rectangle wound
    // clockwise.
    Loop loop{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    if (clockwise)
        std::reverse(loop.begin(), loop.end());
    return loop;
}

struct Filled {
    double area = 0.0;      // sum of the triangles' signed areas
    bool allCcw = true;     // every triangle counter-clockwise, none flat
    std::size_t triangles = 0;
    std::vector<int> uses;  // how often each point is a corner
};

Filled Fill(const std::vector<Loop>& loops)
{
    std::vector<Point> all;
    for (const Loop& loop : loops)
        all.insert(all.end(), loop.begin(), loop.end());
    const std::vector<std::uint32_t> tris = PolygonTriangulator::Triangulate(loops);
    Filled f;
    f.uses.assign(all.size(), 0);
    f.triangles = tris.size() / 3;
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        const Point a = all[tris[i]], b = all[tris[i + 1]], c = all[tris[i + 2]];
        // Half the cross product of two edges, positive when a, b, c turn counter-clockwise:
        // (0,0), (1,0), (1,1) gives 0.5 * (1 * 1 - 0 * 1) = 0.5.
        const double area = 0.5 * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
        f.area += area;
        f.allCcw = f.allCcw && area > 1e-12;
        for (int k = 0; k < 3; ++k)
            ++f.uses[tris[i + k]];
    }
    return f;
}

bool EveryPointUsed(const Filled& f)
{
    return std::all_of(f.uses.begin(), f.uses.end(), [](int n) { return n > 0; });
}

TEST(PolygonTriangulator, FillsConcaveAndHoledOutlinesExactly)
{
    const Loop l{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    // A 5 x 3 block less two 1 x 2 gaps: 15 - 4 = 11.
    const Loop comb{{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    // A 3 x 3 square whose sides carry extra points on them, as cuts through a grid do.
    const Loop dotted{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1.5}, {3, 3}, {2, 3}, {0, 3}, {0, 2}, {0, 1}};
    struct Case {
        const char* name;
        std::vector<Loop> loops;
        double area;
        std::size_t triangles; // points + 2 per hole - 2 per outline
    } cases[] = {
        {"square", {Rect(0, 0, 1, 1)}, 1.0, 2},
        {"clockwise square", {Rect(0, 0, 1, 1, true)}, 1.0, 2},
        {"L", {l}, 3.0, 4},
        {"comb", {comb}, 11.0, 10},
        {"points along the sides", {dotted}, 9.0, 8},
        {"frame", {Rect(0, 0, 3, 3), Rect(1, 1, 2, 2)}, 8.0, 8},
        {"frame given with a clockwise outline", {Rect(1, 1, 2, 2), Rect(0, 0, 3, 3, true)}, 8.0, 8},
        {"two holes", {Rect(0, 0, 5, 3), Rect(1, 1, 2, 2), Rect(3, 1, 4, 2, true)}, 13.0, 14},
        {"island in a hole", {Rect(0, 0, 5, 5), Rect(1, 1, 4, 4), Rect(2, 2, 3, 3)}, 17.0, 10},
        {"two separate squares", {Rect(0, 0, 1, 1), Rect(2, 0, 3, 1)}, 2.0, 4},
        {"hole touching the ray through another hole", {Rect(0, 0, 6, 3), Rect(1, 1, 2, 2), Rect(3, 1, 4, 2)}, 16.0, 14},
    };
    // The island case shows the count rule: 12 points, one hole and two outlines give 12 + 2 - 4 =
    // 10, and the area is 25 - 9 + 1 = 17.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Filled f = Fill(c.loops);
        EXPECT_NEAR(f.area, c.area, 1e-9);
        EXPECT_TRUE(f.allCcw);
        EXPECT_EQ(f.triangles, c.triangles);
        // Area alone would not notice a skipped point on a straight side: two triangles also fill
        // the dotted square's 9.
        EXPECT_TRUE(EveryPointUsed(f));
    }
}

TEST(PolygonTriangulator, LeavesOutLoopsWithoutArea)
{
    EXPECT_TRUE(PolygonTriangulator::Triangulate({}).empty());
    EXPECT_TRUE(PolygonTriangulator::Triangulate({{{0, 0}, {1, 1}}}).empty());
    EXPECT_TRUE(PolygonTriangulator::Triangulate({{{0, 0}, {1, 1}, {2, 2}}}).empty()); // flat
    // The flat loop must add no triangles and leave the square beside it intact. Its points stay
    // unused, so EveryPointUsed is not asked here.
    const Filled f = Fill({Rect(0, 0, 1, 1), {{5, 5}, {6, 6}, {7, 7}}});
    EXPECT_NEAR(f.area, 1.0, 1e-12);
    EXPECT_EQ(f.triangles, 2u);
}

TEST(PolygonTriangulator, ManyPointsOnACircleWithAHole)
{
    Loop outer, inner;
    const int n = 64;
    for (int i = 0; i < n; ++i) {
        const double a = 2.0 * std::numbers::pi * i / n;
        outer.push_back({10.0 * std::cos(a), 10.0 * std::sin(a)});
        // The negated angle winds the hole clockwise. Centred on (3, 1) with radius 2, it reaches
        // about 5.2 from the origin, well inside the outer ring.
        inner.push_back({3.0 + 2.0 * std::cos(-a), 1.0 + 2.0 * std::sin(-a)});
    }
    // Area of a regular n-gon of radius 1; areas grow with the radius squared, hence 100 - 4
    // below.
    const double polygonArea = 0.5 * n * std::sin(2.0 * std::numbers::pi / n);
    const Filled f = Fill({outer, inner});
    EXPECT_NEAR(f.area, polygonArea * (100.0 - 4.0), 1e-6);
    EXPECT_TRUE(f.allCcw);
    // 2n points, plus 2 for the hole, minus 2 for the outline.
    EXPECT_EQ(f.triangles, static_cast<std::size_t>(2 * n));
}

} // namespace
} // namespace Engine
