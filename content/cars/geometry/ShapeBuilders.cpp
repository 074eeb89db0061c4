/*
 * Builds closed boxes, lathed rings and tubes by filling point grids and handing them to the grid
 * mesher, which adds to the piece's mesh and islands. A box is six open grids, each turned outward
 * before it is emitted; a ring or tube is a single grid that wraps around, turned as a whole
 * afterwards by the sign of its volume. Points are final before normals are computed, and
 * smoothing comes last, when the faces already have their direction.
 */
#include "content/cars/geometry/ShapeBuilders.h"

#include "content/cars/geometry/GridPatchMesher.h"
#include "engine/core/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Content::Cars {

using Engine::Vector2;
using Engine::Vector3;

namespace {

constexpr float Pi = Engine::Mathf::PI;

// Coordinates along one axis of a rounded box: the flat stretch evenly, the rounded ends at
// even angles (so the corners get as many rows as their curve needs).
std::vector<float> AxisSamples(float half, float radius, float step)
{
    const float inner = std::max(half - radius, 0.0f);
    // At least one flat interval, even when the radius uses up the whole extent. With half 0.1,
    // radius 0.035 and step 0.06 the flat part is 0.13 long, giving 3 intervals, and with 3 rows
    // per corner 10 samples in all.
    const int flat = std::max(1, static_cast<int>(std::ceil(2.0f * inner / step)));
    const int corner = radius <= 0.0f ? 0 : radius < 0.008f ? 1 : radius < 0.02f ? 2 : 3;
    std::vector<float> out;
    // Each face covers half of the 90 degree bend, so angles run to 45 degrees; the tangent places
    // points on the flat face so that rounding them onto the arc spaces them evenly.
    for (int k = corner; k >= 1; --k)
        out.push_back(-(inner + radius * std::tan(0.25f * Pi * static_cast<float>(k) / static_cast<float>(corner))));
    for (int i = 0; i <= flat; ++i)
        out.push_back(-inner + 2.0f * inner * static_cast<float>(i) / static_cast<float>(flat));
    for (int k = 1; k <= corner; ++k)
        out.push_back(inner + radius * std::tan(0.25f * Pi * static_cast<float>(k) / static_cast<float>(corner)));
    // The outermost samples sit exactly on the box's faces so neighbouring faces share them.
    out.front() = -half;
    out.back() = half;
    return out;
}

void EmitGrid(SurfaceGrid& grid, Vector3 outward, MeshSection& piece)
{
    grid.ComputeNormals();
    // Rows and columns may run either way; turn the grid so its cells face outward.
    const Vector3 sample = grid.NormalAt(grid.Rows / 2, grid.Columns / 2);
    // The normal at the middle decides for the whole grid, so a deform must not turn the middle of
    // a face away from its axis.
    if (Vector3::Dot(sample, outward) < 0.0f) {
        // Reading the columns backwards reverses each cell's front side without moving a point.
        // The normals belong to the old order and have to be computed again.
        SurfaceGrid flipped(grid.Rows, grid.Columns, grid.Wrap);
        for (int r = 0; r < grid.Rows; ++r)
            for (int c = 0; c < grid.Columns; ++c)
                flipped.At(r, c) = grid.At(r, grid.Columns - 1 - c);
        grid = flipped;
        grid.ComputeNormals();
    }
    GridPatchMesher::Emit(grid, std::vector<int>(static_cast<std::size_t>(grid.CellCount()), 0), GridPatchSettings{}, piece.Mesh,
                          piece.Islands);
}

} // namespace

MeshSection ShapeBuilders::RoundedBox(Vector3 half, float radius, float step, const std::function<Vector3(Vector3)>& deform)
{
    radius = std::min({radius, half.x, half.y, half.z});
    const std::vector<float> axes[3] = {AxisSamples(half.x, radius, step), AxisSamples(half.y, radius, step),
                                        AxisSamples(half.z, radius, step)};
    const Vector3 inner(half.x - radius, half.y - radius, half.z - radius);
    auto round = [&](Vector3 p) {
        // The nearest point of the inner box; pushing out from it by radius leaves flat parts in
        // place and bends the edges. With radius 0.035, an edge point 0.035 out on two axes ends
        // about 0.025 out on each.
        const Vector3 core(std::clamp(p.x, -inner.x, inner.x), std::clamp(p.y, -inner.y, inner.y), std::clamp(p.z, -inner.z, inner.z));
        const Vector3 out = p - core;
        const Vector3 q = out.sqrMagnitude() > 1e-12f ? core + out.normalized() * radius : p;
        return deform ? deform(q) : q;
    };
    MeshSection piece;
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.0f, 1.0f}) {
            const int ua = (axis + 1) % 3, va = (axis + 2) % 3;
            const auto& us = axes[ua];
            const auto& vs = axes[va];
            SurfaceGrid grid(static_cast<int>(vs.size()), static_cast<int>(us.size()), false);
            for (int r = 0; r < grid.Rows; ++r)
                for (int c = 0; c < grid.Columns; ++c) {
                    Vector3 p;
                    p[axis] = sign * half[axis];
                    p[ua] = us[static_cast<std::size_t>(c)];
                    p[va] = vs[static_cast<std::size_t>(r)];
                    grid.At(r, c) = round(p);
                }
            Vector3 outward = Vector3::zero();
            outward[axis] = sign;
            EmitGrid(grid, outward, piece);
        }
    piece.Mesh.SmoothNormals(50.0f);
    return piece;
}

MeshSection ShapeBuilders::Lathe(const std::vector<Vector2>& loop, int segments, const std::function<Vector3(Vector3, int, float)>& shape)
{
    // Rows do not wrap, so the first profile point is repeated as a last row to close the loop: 5
    // points make 6 rows and 5 bands of cells.
    const int rows = static_cast<int>(loop.size()) + 1;
    SurfaceGrid grid(rows, segments, true);
    for (int r = 0; r < rows; ++r) {
        // The repeated row passes index 0 to shape again, so it lands on the first row as long as
        // shape depends on its arguments alone.
        const int k = r % static_cast<int>(loop.size());
        const Vector2 p = loop[static_cast<std::size_t>(k)];
        for (int c = 0; c < segments; ++c) {
            const float angle = 2.0f * Pi * static_cast<float>(c) / static_cast<float>(segments);
            Vector3 q(p.x, p.y * std::cos(angle), -p.y * std::sin(angle));
            if (shape)
                q = shape(q, k, angle);
            grid.At(r, c) = q;
        }
    }
    grid.ComputeNormals();
    MeshSection piece;
    GridPatchMesher::Emit(grid, std::vector<int>(static_cast<std::size_t>(grid.CellCount()), 0), GridPatchSettings{}, piece.Mesh,
                          piece.Islands);
    // The loop may be listed in either direction, since a negative volume turns the faces over.
    piece.OrientOutward();
    piece.Mesh.SmoothNormals(40.0f);
    return piece;
}

MeshSection ShapeBuilders::Tube(const std::vector<Vector3>& path, float radius, int sides)
{
    const int rings = static_cast<int>(path.size());
    // Two extra rows collapse onto the path's end points and form the caps.
    SurfaceGrid grid(rings + 2, sides, true);
    Vector3 reference = Vector3::up();
    for (int i = 0; i < rings; ++i) {
        const Vector3 prev = path[static_cast<std::size_t>(std::max(i - 1, 0))];
        const Vector3 next = path[static_cast<std::size_t>(std::min(i + 1, rings - 1))];
        const Vector3 tangent = (next - prev).normalized();
        // A tangent within about 18 degrees of the reference line would make the cross product
        // nearly vanish. Once switched, the reference stays switched for the rings that follow.
        if (std::fabs(Vector3::Dot(tangent, reference)) > 0.95f)
            reference = Vector3::right();
        const Vector3 side = Vector3::Cross(tangent, reference).normalized();
        const Vector3 up = Vector3::Cross(side, tangent).normalized();
        for (int c = 0; c < sides; ++c) {
            const float angle = 2.0f * Pi * static_cast<float>(c) / static_cast<float>(sides);
            grid.At(i + 1, c) = path[static_cast<std::size_t>(i)] + (side * std::cos(angle) + up * std::sin(angle)) * radius;
        }
    }
    for (int c = 0; c < sides; ++c) {
        grid.At(0, c) = path.front();
        grid.At(rings + 1, c) = path.back();
    }
    grid.ComputeNormals();
    MeshSection piece;
    GridPatchMesher::Emit(grid, std::vector<int>(static_cast<std::size_t>(grid.CellCount()), 0), GridPatchSettings{}, piece.Mesh,
                          piece.Islands);
    piece.OrientOutward();
    piece.Mesh.SmoothNormals(50.0f);
    return piece;
}

} // namespace Content::Cars
