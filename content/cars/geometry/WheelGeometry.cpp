/*
 * Shapes the tyre, the spoked rim and the brake disc with its caliper around an axle along X, the
 * outer side at +X. FaceX, SpokeShare and Angle describe the rim's face by rho, the share of the
 * rim radius from hub to lip. Rim samples them on a grid and cuts holes between the spokes, and
 * HoleCentres uses the same formulas, so its points line up with those holes. The tyre and barrel
 * are lathed from closed profiles.
 */
#include "content/cars/geometry/WheelGeometry.h"

#include "content/cars/geometry/GeometryMath.h"
#include "content/cars/geometry/GridPatchMesher.h"
#include "content/cars/geometry/ShapeBuilders.h"

#include <algorithm>
#include <cmath>

namespace Content::Cars {

using Engine::Vector2;
using Engine::Vector3;

namespace {

constexpr float Pi = Engine::Mathf::PI;
// Columns 0 to 2 and 10 to 12 of a sector are half spokes, and 2 to 10 span the hole. Angle, Rim
// and HoleCentres have these numbers written in, so they have to change together.
constexpr int ColumnsPerSpoke = 12;
// A multiple of 3, so the cross grooves on every third step close evenly: 20 around the tyre.
constexpr int TyreSegments = 60;
// Face rings from the hub centre (0) to the lip (1); the holes lie between HoleInner and HoleOuter.
constexpr float FaceRings[] = {0.0f, 0.07f, 0.14f, 0.2f, 0.27f, 0.34f, 0.44f, 0.54f, 0.64f, 0.74f, 0.84f, 0.9f, 0.95f, 1.0f};
constexpr int HoleInner = 5, HoleOuter = 10;

float SmoothStep(float e0, float e1, float x) { return SmoothEdge(e0, e1, x); }

} // namespace

WheelGeometry::WheelGeometry(const CarShape& shape)
    : _shape(shape), _radius(shape.WheelRadius), _width(shape.TyreWidth), _rimRadius(shape.WheelRadius * shape.RimRatio),
      _spokes(std::max(3, shape.RimSpokes))
{
}

float WheelGeometry::FaceX(float rho) const
{
    // With a step from 0 to 1, the face is at lip for rho 1, 0.035 deeper between 0.2 and 0.25,
    // and 0.021 deeper at the raised hub centre.
    const float lip = 0.5f * _width - 0.022f;
    return lip - 0.035f * (1.0f - SmoothStep(0.25f, 0.95f, rho)) + 0.014f * (1.0f - SmoothStep(0.0f, 0.2f, rho));
}

float WheelGeometry::SpokeShare(float rho) const
{
    // Half a spoke's width as a share of its sector: spokes taper toward the lip.
    const float sector = 2.0f * Pi / static_cast<float>(_spokes);
    // Five spokes take the plain width and twenty take half of it. At rho 0.5 with rim radius 0.2
    // and 5 spokes, 0.023 over an arc of 0.126 gives a share of 0.18.
    const float halfWidth = (0.03f - 0.014f * rho) * std::sqrt(5.0f / static_cast<float>(_spokes));
    const float arc = std::max(rho, 0.05f) * _rimRadius * sector;
    return std::clamp(halfWidth / arc, 0.06f, 0.42f);
}

float WheelGeometry::Angle(int column, float rho) const
{
    const int sector = column / ColumnsPerSpoke, k = column % ColumnsPerSpoke;
    // Below rho 0.3 the share is held, so the columns run straight in to the centre. With 5 spokes
    // and share 0.2, column 6 gets 0.2 + 0.6 * 4 / 8 = 0.5 of a sector, or 36 degrees.
    const float spoke = SpokeShare(std::clamp(rho, 0.3f, 1.0f));
    float share;
    if (k <= 2)
        share = spoke * static_cast<float>(k) / 2.0f;
    else if (k <= 10)
        share = spoke + (1.0f - 2.0f * spoke) * static_cast<float>(k - 2) / 8.0f;
    else
        share = 1.0f - spoke + spoke * static_cast<float>(k - 10) / 2.0f;
    return (static_cast<float>(sector) + share) * 2.0f * Pi / static_cast<float>(_spokes);
}

MeshSection WheelGeometry::Tyre() const
{
    const float w = _width, R = _radius, seat = _rimRadius - 0.012f;
    std::vector<Vector2> half; // outer side, from the bead up to the middle of the tread
    half.push_back({0.44f * w, seat});
    const float wall = R - 0.035f - (seat + 0.01f);
    for (int i = 0; i <= 5; ++i) {
        // The side bulges from 0.47 to 0.5 of the width near t 0.45 and is back at 0.47 for the
        // last point, where the shoulder begins.
        const float t = static_cast<float>(i) / 5.0f;
        half.push_back({0.47f * w + 0.03f * w * std::sin(Pi * std::min(t * 1.1f, 1.0f)), seat + 0.01f + wall * t});
    }
    for (int i = 1; i <= 3; ++i) {
        const float a = 0.5f * Pi * static_cast<float>(i) / 3.0f;
        half.push_back({0.4f * w + 0.07f * w * std::cos(a), R - 0.035f + 0.031f * std::sin(a)});
    }
    // Tread with two grooves on each half.
    const float grooves[] = {0.2f};
    // The single entry cuts one groove per half, 0.007 deep and centred at 0.2 of the width.
    for (float g : grooves) {
        half.push_back({(g + 0.03f) * w, R - 0.002f});
        half.push_back({(g + 0.018f) * w, R - 0.009f});
        half.push_back({(g - 0.018f) * w, R - 0.009f});
        half.push_back({(g - 0.03f) * w, R - 0.002f});
    }
    half.push_back({0.0f, R});
    // The mirrored half leaves out the middle point, so it appears once: 15 points become 29.
    // Lathe closes the gap between the two beads.
    std::vector<Vector2> loop = half;
    for (int i = static_cast<int>(half.size()) - 2; i >= 0; --i)
        loop.push_back({-half[static_cast<std::size_t>(i)].x, half[static_cast<std::size_t>(i)].y});
    // Indices 0 to 9 are bead, wall and shoulder, and the mirrored side matches, so the tread is
    // 10 to 18. Adding points before the tread means changing both numbers.
    const int treadFirst = 10, treadLast = static_cast<int>(loop.size()) - 11; // past bead, wall and shoulder
    auto blocks = [&](Vector3 p, int index, float angle) {
        // Cross grooves: every third step around, the tread sits a little lower.
        const int step = static_cast<int>(std::lround(angle / (2.0f * Pi) * TyreSegments));
        if (index >= treadFirst && index <= treadLast && step % 3 == 0) {
            const float r = std::sqrt(p.y * p.y + p.z * p.z);
            const float scale = (r - 0.005f) / r;
            p.y *= scale;
            p.z *= scale;
        }
        return p;
    };
    return ShapeBuilders::Lathe(loop, TyreSegments, blocks);
}

MeshSection WheelGeometry::Rim() const
{
    const int rings = static_cast<int>(std::size(FaceRings));
    const int columns = _spokes * ColumnsPerSpoke;
    SurfaceGrid face(rings, columns, true);
    for (int r = 0; r < rings; ++r)
        for (int c = 0; c < columns; ++c) {
            const float rho = FaceRings[r];
            const float angle = Angle(c, rho);
            face.At(r, c) = Vector3(FaceX(rho), rho * _rimRadius * std::cos(angle), -rho * _rimRadius * std::sin(angle));
        }
    face.ComputeNormals();
    std::vector<int> cells(static_cast<std::size_t>(face.CellCount()), 0);
    for (int r = HoleInner; r < HoleOuter; ++r)
        for (int c = 0; c < columns; ++c) {
            const int k = c % ColumnsPerSpoke;
            // Cell k lies between columns k and k + 1, so cells 2 to 9 fill the gap between the
            // spoke edges at columns 2 and 10.
            if (k >= 2 && k < 10)
                cells[static_cast<std::size_t>(face.CellIndex(r, c))] = -1;
        }
    GridPatchSettings settings;
    settings.Thickness = 0.012f;
    settings.InnerSubMesh = 0;
    settings.WallSubMesh = 0;
    MeshSection piece;
    GridPatchMesher::Emit(face, cells, settings, piece.Mesh, piece.Islands);

    // Barrel: the ring the tyre sits on, from the lip back to the inner edge.
    const float lip = FaceX(1.0f), inner = -0.42f * _width, rr = _rimRadius;
    const MeshSection barrel = ShapeBuilders::Lathe({{lip + 0.004f, rr + 0.008f},
                                                   {lip - 0.014f, rr + 0.009f},
                                                   {lip - 0.022f, rr - 0.004f},
                                                   {inner + 0.012f, rr - 0.004f},
                                                   {inner, rr + 0.007f},
                                                   {inner - 0.008f, rr + 0.007f},
                                                   {inner - 0.008f, rr - 0.016f},
                                                   {lip - 0.016f, rr - 0.016f},
                                                   {lip + 0.004f, rr - 0.006f}},
                                                  _spokes * 8);
    piece.Append(barrel);
    // Wheel nuts around the hub.
    const int nuts = _spokes % 4 == 0 ? 4 : 5;
    for (int i = 0; i < nuts; ++i) {
        MeshSection nut = ShapeBuilders::Lathe({{0.0f, 0.0f}, {0.0f, 0.009f}, {0.012f, 0.009f}, {0.016f, 0.005f}, {0.016f, 0.0f}}, 8);
        const float angle = 2.0f * Pi * (static_cast<float>(i) + 0.5f) / static_cast<float>(nuts);
        const float rho = 0.155f;
        // Sunk 0.006 into the face, which leaves 0.010 of the nut's 0.016 standing out.
        nut.Mesh.Transform(Engine::Quaternion::identity(),
                           Vector3(FaceX(rho) - 0.006f, rho * rr * std::cos(angle), -rho * rr * std::sin(angle)));
        piece.Append(nut);
    }
    return piece;
}

MeshSection WheelGeometry::BrakeDisc() const
{
    const float disc = _rimRadius * 0.8f;
    MeshSection piece(2);
    const MeshSection rotor = ShapeBuilders::Lathe(
        {{0.02f, 0.0f}, {0.02f, 0.075f}, {-0.004f, 0.09f}, {-0.004f, disc}, {-0.03f, disc}, {-0.03f, 0.0f}}, 40);
    piece.Append(rotor, {0});
    MeshSection caliper = ShapeBuilders::RoundedBox(Vector3(0.03f, 0.05f, 0.03f), 0.012f);
    // Behind the axle, a little above it, astride the disc's edge.
    const float angle = 0.7f;
    // Centred on the middle of the disc's thickness, -0.004 to -0.03, so the caliper sticks out
    // 0.017 on both sides.
    caliper.Mesh.Transform(Engine::Quaternion::AngleAxis(-angle * 180.0f / Pi, Vector3::right()),
                           Vector3(-0.017f, disc * 0.88f * std::sin(angle), -disc * 0.88f * std::cos(angle)));
    piece.Append(caliper, {1});
    return piece;
}

std::vector<Vector3> WheelGeometry::HoleCentres() const
{
    std::vector<Vector3> centres;
    const float rho = 0.5f * (FaceRings[HoleInner] + FaceRings[HoleOuter]);
    for (int s = 0; s < _spokes; ++s) {
        // Column 6 is halfway through the sector whatever the spoke width, and rho is 0.59, midway
        // between the hole's inner and outer rings.
        const float angle = Angle(s * ColumnsPerSpoke + 6, rho);
        centres.push_back(Vector3(FaceX(rho), rho * _rimRadius * std::cos(angle), -rho * _rimRadius * std::sin(angle)));
    }
    return centres;
}

} // namespace Content::Cars
