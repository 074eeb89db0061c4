#pragma once
// Fills planar outlines with triangles by ear clipping. The outlines are closed loops of 2D
// points in any direction and nesting: a loop inside an odd number of others is a hole, and
// holes are bridged into the loop around them before clipping, so concave and holed shapes
// are filled exactly (only their inside, every outline point used, no point left hanging in
// the middle of an edge).
#include <cstdint>
#include <vector>

namespace Engine {

class PolygonTriangulator {
public:
    struct Point {
        double x = 0.0;
        double y = 0.0;
    };

    // Triangles as index triples into the loops' points numbered one loop after the other,
    // each wound counter-clockwise (x right, y up). Loops with fewer than three points or no
    // area are left out.
    static std::vector<std::uint32_t> Triangulate(const std::vector<std::vector<Point>>& loops);
};

} // namespace Engine
