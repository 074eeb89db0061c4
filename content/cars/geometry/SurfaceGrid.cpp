#include "content/cars/geometry/SurfaceGrid.h"

#include "content/cars/geometry/GeometryMath.h"


namespace Content::Cars {

using Engine::Vector3;

SurfaceGrid::SurfaceGrid(int rows, int columns, bool wrap)
    : Rows(rows), Columns(columns), Wrap(wrap), Points(static_cast<std::size_t>(rows * columns))
{
}

void SurfaceGrid::ComputeNormals()
{
    std::vector<Vector3> sums(Points.size(), Vector3::zero());
    auto add = [&](int r, int c, Vector3 n) { sums[static_cast<std::size_t>(r * Columns + Column(c))] += n; };
    for (int r = 0; r < CellRows(); ++r)
        for (int c = 0; c < CellColumns(); ++c) {
            const Vector3 a = At(r, c), b = At(r, c + 1), d = At(r + 1, c), e = At(r + 1, c + 1);
            // Two triangles of the cell, each weighted by its area.
            const Vector3 n1 = Vector3::Cross(b - a, d - a);
            const Vector3 n2 = Vector3::Cross(e - b, d - b);
            const Vector3 n = n1 + n2;
            add(r, c, n);
            add(r, c + 1, n);
            add(r + 1, c, n);
            add(r + 1, c + 1, n);
        }
    // Points at the same place (a pole, a wall of no height) share one normal, so surfaces
    // offset along the normals stay closed there.
    ForEachSamePlace(Points, [&sums](std::span<const std::size_t> same) {
        if (same.size() < 2)
            return;
        Vector3 total = Vector3::zero();
        for (std::size_t i : same)
            total += sums[i];
        for (std::size_t i : same)
            sums[i] = total;
    });
    Normals.resize(Points.size());
    for (std::size_t i = 0; i < Points.size(); ++i)
        Normals[i] = Unit(sums[i]);
}

} // namespace Content::Cars
