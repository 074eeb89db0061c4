/*
 * Builds the separate meshes that sit on the car body's skin. The methods place an outline or a
 * row of sample points from the body's stations and shape, let the projector find the skin there,
 * and turn the result into a thin shell, tubes or a one-sided band. Hard dirt takes two steps:
 * HardDirtSpots picks the places, then HardDirt meshes one of them. The bumper trim, plates and
 * handles number their sub-meshes like the panel pieces of BodyPanels, so they can be appended to
 * those without renumbering.
 */
#include "content/cars/geometry/BodyDecals.h"

#include "content/cars/geometry/ShapeBuilders.h"
#include "engine/core/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Content::Cars {

using Engine::Vector2;
using Engine::Vector3;

namespace {

constexpr float Pi = Engine::Mathf::PI;

SkinOutline Flat(Vector3 centre, Vector3 normal, float halfWidth, float halfHeight, float exponent)
{
    return SkinOutline::Facing(centre, normal, halfWidth, halfHeight, exponent, 3, 32);
}

} // namespace

// Keeps references only, so the surface and the projector must both outlive this object.
BodyDecals::BodyDecals(const BodySurface& surface, const BodyProjector& projector) : _surface(surface), _projector(projector) {}

// The last three arguments of Shell are the sub-mesh count, the face's sub-mesh and the edges'
// sub-mesh. Trim puts both face and edges in 1 and leaves 0 empty for the paint.
MeshSection BodyDecals::Trim(const SkinOutline& outline) const
{
    MeshSection piece = BodyProjector::Shell(_projector.Patch(outline), 0.004f, 0.02f, 2, 1, 1);
    return piece;
}

// Stacks a grille below the nose height and an intake above the bumper's lower edge. Widths scale
// with the half width where the loft ends: at 0.9 the grille's half width is 0.306, or 0.378 on an
// off-roader, whose grille also sits lower and is twice as tall.
MeshSection BodyDecals::FrontGrille() const
{
    const CarShape& s = _surface.shape();
    const BodyStations& st = _surface.stations();
    const float hw = _surface.HalfWidthAt(st.LoftFront);
    const float bottom = _surface.BottomAt(st.LoftFront);
    const bool tall = s.Style == ECarBodyStyle::Suv;
    MeshSection piece(2);
    piece.Append(Trim(Flat(Vector3(0.0f, s.NoseHeight - (tall ? 0.16f : 0.12f), st.Nose), Vector3::forward(),
                           hw * (tall ? 0.42f : 0.34f), tall ? 0.09f : 0.045f, 4.0f)),
                 {0, 1});
    piece.Append(Trim(Flat(Vector3(0.0f, bottom + 0.11f, st.Nose), Vector3::forward(), hw * 0.5f, 0.045f, 3.5f)), {0, 1});
    return piece;
}

MeshSection BodyDecals::RearDiffuser() const
{
    const BodyStations& st = _surface.stations();
    const float hw = _surface.HalfWidthAt(st.LoftRear);
    const float bottom = _surface.BottomAt(st.LoftRear);
    MeshSection piece(2);
    piece.Append(Trim(Flat(Vector3(0.0f, bottom + 0.075f, st.Tail), Vector3::back(), hw * 0.62f, 0.05f, 5.0f)), {0, 1});
    return piece;
}

MeshSection BodyDecals::NumberPlate(bool front) const
{
    const CarShape& s = _surface.shape();
    const BodyStations& st = _surface.stations();
    const float bottom = _surface.BottomAt(front ? st.LoftFront : st.LoftRear);
    // Between grille and intake at the front; under the tail lights at the back.
    const float y = front ? 0.5f * (bottom + 0.11f + s.NoseHeight - 0.12f) : 0.5f * (bottom + s.TailHeight) - 0.02f;
    const Vector3 along = front ? Vector3::forward() : Vector3::back();
    const SkinOutline outline = Flat(Vector3(0.0f, y, front ? st.Nose : st.Tail), along, 0.25f, 0.055f, 8.0f);
    return BodyProjector::Shell(_projector.Patch(outline), 0.006f, 0.012f, 3, 2, 1);
}

MeshSection BodyDecals::DoorHandle(bool frontDoor, bool left) const
{
    const BodyStations& st = _surface.stations();
    // A front door ends at the split between the doors, a rear one at DoorRear; the handle's
    // centre lies 0.14 ahead of that edge.
    const float z = (frontDoor ? st.DoorSplit : st.DoorRear) + 0.14f;
    const float side = left ? -1.0f : 1.0f;
    const Vector3 outward(side, 0.0f, 0.0f);
    const auto hit = _projector.Cast(Vector3(side * 0.5f, _surface.BeltAt(z) - 0.1f, z), outward);
    // If the cast finds no skin, the half width at this station and a plain sideways normal stand
    // in, so a handle is still placed.
    const Vector3 centre = hit ? hit->Point : Vector3(side * _surface.HalfWidthAt(z), _surface.BeltAt(z) - 0.1f, z);
    SkinOutline outline = Flat(centre, hit ? hit->Normal : outward, 0.055f, 0.014f, 3.0f);
    // The handle is far smaller than the other outlines, so it makes do with fewer rings and
    // segments than Flat sets.
    outline.Rings = 2;
    outline.Segments = 16;
    return BodyProjector::Shell(_projector.Patch(outline), 0.008f, 0.012f, 2, 1, 1);
}

MeshSection BodyDecals::RoofRails() const
{
    const CarShape& s = _surface.shape();
    const BodyStations& st = _surface.stations();
    const float x = s.Width * 0.5f * s.RoofWidthRatio - 0.08f;
    const float front = st.RoofFront + 0.25f, rear = st.RoofRear - 0.04f;
    MeshSection piece;
    for (float side : {-1.0f, 1.0f}) {
        std::vector<Vector3> rail;
        std::vector<Vector3> feet;
        constexpr int Steps = 8;
        for (int i = 0; i <= Steps; ++i) {
            const float z = front + (rear - front) * static_cast<float>(i) / Steps;
            // Sampling the roof at nine stations lets the rail follow its curve; a miss falls back
            // to the height less the roof crown.
            const auto hit = _projector.Cast(Vector3(side * x, s.Height, z), Vector3::up());
            const Vector3 roof = hit ? hit->Point : Vector3(side * x, s.Height - s.RoofCrown, z);
            rail.push_back(roof + Vector3(0.0f, 0.045f, 0.0f));
            if (i == 0 || i == Steps)
                feet.push_back(roof);
        }
        piece.Append(ShapeBuilders::Tube(rail, 0.014f, 8));
        // A foot starts 0.01 under the skin and ends at 0.05, just past the rail's centre line at
        // 0.045, so no gap shows at either end.
        for (const Vector3& foot : feet)
            piece.Append(ShapeBuilders::Tube({foot - Vector3(0.0f, 0.01f, 0.0f), foot + Vector3(0.0f, 0.05f, 0.0f)}, 0.02f, 8));
    }
    return piece;
}

// Samples a ring-shaped grid around the wheel centre and casts it sideways onto the skin. The end
// angle comes from the sill height: with a bottom of 0.2, a wheel centre at 0.32 and an arch
// radius of 0.35, the outer radius is 0.435 and the angle asin(-0.184), about -0.185 radians, so
// the band reaches a little below the wheel centre. The clamp keeps asin within its domain.
MeshBuilder BodyDecals::FenderMud(bool front, bool left) const
{
    const BodyStations& st = _surface.stations();
    const float axle = front ? st.FrontAxle : st.RearAxle;
    const float side = left ? -1.0f : 1.0f;
    const Vector3 outward(side, 0.0f, 0.0f);
    const float y0 = _surface.WheelCentreHeight();
    constexpr int Along = 24, Across = 3;
    const float inner = st.ArchRadius + 0.008f, outer = st.ArchRadius + 0.085f;
    // From the arch's front end over the top to its rear end, down to the sill on each side.
    const float start = std::asin(std::clamp((_surface.BottomAt(axle) + 0.04f - y0) / outer, -0.9f, 0.9f));
    SurfaceGrid grid(Across + 1, Along + 1, false);
    for (int r = 0; r <= Across; ++r)
        for (int c = 0; c <= Along; ++c) {
            const float t = static_cast<float>(c) / Along;
            const float angle = Pi - start - (Pi - 2.0f * start) * t; // front (+z) to rear
            const float radius = inner + (outer - inner) * static_cast<float>(r) / Across;
            const Vector3 through(side * 0.5f, y0 + radius * std::sin(angle), axle + radius * std::cos(angle));
            const auto hit = _projector.Cast(through, outward);
            // Where there is no skin the sample point itself is kept, so the grid has no holes.
            grid.At(r, c) = hit ? hit->Point : through;
        }
    grid.ComputeNormals();
    MeshBuilder mesh(1);
    for (int r = 0; r <= Across; ++r)
        for (int c = 0; c <= Along; ++c) {
            Vector3 n = grid.NormalAt(r, c);
            // The grid's normals may point inward on one side of the car; they must face out
            // before the lift below, or the band would sink into the paint.
            if (Vector3::Dot(n, outward) < 0.0f)
                n = -n;
            mesh.AddVertex(grid.At(r, c) + n * 0.003f, n,
                           Vector2(static_cast<float>(c) / Along, static_cast<float>(r) / Across));
        }
    for (int r = 0; r < Across; ++r)
        for (int c = 0; c < Along; ++c) {
            // Vertices were added row by row, 25 to a row: row 1, column 2 gives a = 27, b = 28, d
            // = 52 and e = 53. The order a, b, e, d walks round the quad's edge.
            const uint32_t a = static_cast<uint32_t>(r * (Along + 1) + c), b = a + 1, d = a + Along + 1, e = d + 1;
            mesh.AddQuad(0, a, b, e, d);
        }
    // The quads face whichever way the columns ran: turn them to face out.
    const auto& p = mesh.positions();
    const auto& tris = mesh.triangles(0);
    // One triangle is enough to test, since the loop above winds all quads alike.
    if (!tris.empty() && Vector3::Dot(Vector3::Cross(p[tris[1]] - p[tris[0]], p[tris[2]] - p[tris[0]]), outward) < 0.0f) {
        mesh.FlipFaces();
        for (int i = 0; i < mesh.vertexCount(); ++i)
            mesh.normal(static_cast<uint32_t>(i)) = -mesh.normal(static_cast<uint32_t>(i));
    }
    return mesh;
}

// Takes five fixed places, two above the arches on the left and right front, one above the right
// rear arch and two along the sills, and casts them onto the skin. A place that misses is dropped,
// so callers must not count on five spots.
std::vector<HardDirtSpot> BodyDecals::HardDirtSpots() const
{
    const BodyStations& st = _surface.stations();
    struct Place {
        float Z, Y, HalfWidth, HalfHeight;
        bool Left;
    };
    const float archTop = _surface.WheelCentreHeight() + st.ArchRadius;
    const float low = _surface.BottomAt(0.0f) + 0.035f;
    const float middle = 0.5f * (st.DoorFront + st.DoorRear);
    const Place places[] = {
        {st.FrontAxle + 0.08f, archTop + 0.09f, 0.08f, 0.055f, true},
        {st.RearAxle - 0.04f, archTop + 0.1f, 0.09f, 0.06f, false},
        {middle, low, 0.14f, 0.022f, true},
        {st.FrontAxle + 0.12f, archTop + 0.07f, 0.06f, 0.045f, false},
        {middle - 0.3f, low, 0.1f, 0.02f, false},
    };
    std::vector<HardDirtSpot> spots;
    float seed = 1.0f;
    for (const Place& place : places) {
        const Vector3 outward(place.Left ? -1.0f : 1.0f, 0.0f, 0.0f);
        const Vector3 through(place.Left ? -0.5f : 0.5f, place.Y, place.Z);
        const auto hit = _projector.Cast(through, outward);
        if (!hit)
            continue;
        SkinOutline o = SkinOutline::Facing(hit->Point, hit->Normal, place.HalfWidth, place.HalfHeight, 2.2f, 3, 20);
        o.Wobble = 0.16f;
        o.Seed = seed;
        // The seed moves on only after a hit: five hits get 1.0, 2.3, 3.6, 4.9 and 6.2, which
        // gives the patches different ragged edges.
        seed += 1.3f;
        spots.push_back({o, *hit});
    }
    return spots;
}

MeshSection BodyDecals::HardDirt(const HardDirtSpot& spot) const
{
    return BodyProjector::Shell(_projector.Patch(spot.Outline), 0.005f, 0.008f, 1, 0, 0);
}

} // namespace Content::Cars
