/*
 * Turns the body grid into a triangle tree once, then casts rays against it to drape flat outlines
 * over the skin. A patch samples its outline in polar steps, casts each sample along the outline's
 * normal and stores the hit. The resulting grid can then go to Shell, which makes a thin closed
 * piece of it.
 */
#include "content/cars/geometry/BodyProjector.h"

#include "content/cars/geometry/GridPatchMesher.h"
#include "engine/core/Mathf.h"

#include <cmath>

namespace Content::Cars {

using Engine::Vector3;

namespace {

constexpr float Pi = Engine::Mathf::PI;
constexpr float CastReach = 2.0f;

// std::pow gives NaN for a negative base with a fractional exponent, so the sign is taken out
// first.
float SignedPow(float v, float p) { return v < 0.0f ? -std::pow(-v, p) : std::pow(v, p); }

} // namespace

BodyProjector::BodyProjector(const BodySurface& surface)
{
    const SurfaceGrid& grid = surface.grid();
    std::vector<uint32_t> indices;
    for (int r = 0; r < grid.CellRows(); ++r)
        for (int c = 0; c < grid.CellColumns(); ++c) {
            // Column wraps past the last column to the first, which closes the skin round the car.
            auto index = [&](int rr, int cc) { return static_cast<uint32_t>(rr * grid.Columns + grid.Column(cc)); };
            const uint32_t a = index(r, c), b = index(r, c + 1), d = index(r + 1, c), e = index(r + 1, c + 1);
            indices.insert(indices.end(), {a, b, d, b, e, d});
        }
    _bvh = Engine::TriangleBvh(grid.Points, indices);
}

std::optional<SkinHit> BodyProjector::Cast(Vector3 through, Vector3 outward) const
{
    const Vector3 direction = -outward.normalized();
    // The ray starts 2 m outside the point and may travel 4 m, so a point somewhat off the skin
    // still finds it.
    const auto hit = _bvh.Raycast(through - direction * CastReach, direction, 2.0f * CastReach, true);
    if (!hit)
        return std::nullopt;
    return SkinHit{hit->shape.point, hit->shape.normal};
}

MeshSection BodyProjector::Shell(const SurfaceGrid& patch, float lift, float thickness, int subMeshes, int top, int rest)
{
    GridPatchSettings settings;
    settings.Lift = lift;
    settings.Thickness = thickness;
    settings.InnerSubMesh = rest;
    settings.WallSubMesh = rest;
    MeshSection piece(subMeshes);
    GridPatchMesher::Emit(patch, std::vector<int>(static_cast<std::size_t>(patch.CellCount()), top), settings, piece.Mesh,
                          piece.Islands);
    return piece;
}

Vector3 BodyProjector::OutlinePoint(const SkinOutline& o, float rho, float angle)
{
    const Vector3 normal = o.Normal.normalized();
    const Vector3 up = Vector3::ProjectOnPlane(o.Up, normal).normalized();
    const Vector3 right = Vector3::Cross(up, normal).normalized();
    // With Exponent 4 at 45 degrees, 0.707 to the power 0.5 gives 0.84 of each half size, squarer
    // than an ellipse's 0.71.
    const float power = 2.0f / o.Exponent;
    // The sine weights add up to 1, so the radius strays by at most Wobble; whole multiples of the
    // angle let the edge meet itself.
    rho *= 1.0f + o.Wobble * (0.6f * std::sin(3.0f * angle + o.Seed) + 0.4f * std::sin(5.0f * angle + 1.7f * o.Seed));
    const float u = o.HalfWidth * SignedPow(std::cos(angle), power) * rho;
    const float v = o.HalfHeight * SignedPow(std::sin(angle), power) * rho;
    return o.Centre + right * u + up * v;
}

SurfaceGrid BodyProjector::Patch(const SkinOutline& outline) const
{
    auto build = [&](bool reversed) {
        SurfaceGrid grid(outline.Rings + 1, outline.Segments, true);
        for (int r = 0; r <= outline.Rings; ++r)
            for (int c = 0; c < outline.Segments; ++c) {
                const float rho = static_cast<float>(r) / static_cast<float>(outline.Rings);
                const int k = reversed ? outline.Segments - c : c;
                const float angle = 2.0f * Pi * static_cast<float>(k) / static_cast<float>(outline.Segments);
                const Vector3 p = OutlinePoint(outline, rho, angle);
                const auto hit = Cast(p, outline.Normal);
                // A miss keeps the point on the outline's plane, so the grid has no holes.
                grid.At(r, c) = hit ? hit->Point : p;
            }
        grid.ComputeNormals();
        return grid;
    };
    SurfaceGrid grid = build(false);
    // Row 0 is one repeated point, so the facing is tested on row 1.
    if (Vector3::Dot(grid.NormalAt(1, 0), outline.Normal) < 0.0f)
        grid = build(true);
    return grid;
}

} // namespace Content::Cars
