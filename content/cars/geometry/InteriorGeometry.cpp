/*
 * Sizes a car's cabin from the body around it and builds its parts from rounded boxes, tubes and
 * one lathed ring. The constructor derives a single set of floor, width, seat and dashboard
 * positions; the part methods only read them, so they can run in any order and their pieces still
 * line up. +Z points to the nose and -X is the driver's side. The steering wheel alone is built
 * about its own origin and needs SteeringCentre and SteeringTilt to place it. The surface is held
 * by reference and must outlive this object.
 */
#include "content/cars/geometry/InteriorGeometry.h"

#include "content/cars/geometry/ShapeBuilders.h"
#include "engine/core/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Content::Cars {

using Engine::Quaternion;
using Engine::Vector2;
using Engine::Vector3;

namespace {

constexpr float Pi = Engine::Mathf::PI;

MeshSection Placed(MeshSection piece, Vector3 at, Quaternion turn = Quaternion::identity())
{
    piece.Mesh.Transform(turn, at);
    return piece;
}

// step: how finely the flat faces are cut (only shaped faces need it).
MeshSection Box(Vector3 half, float radius, Vector3 at, const std::function<Vector3(Vector3)>& deform = {}, float step = 1.0f)
{
    return Placed(ShapeBuilders::RoundedBox(half, radius, step, deform), at);
}

} // namespace

// The order of these lines matters: the front seats are measured from the dashboard, the rear
// seats from the front ones, and the rear wall from the rear ones.
InteriorGeometry::InteriorGeometry(const BodySurface& surface) : _surface(surface)
{
    const BodyStations& st = surface.stations();
    const CarShape& s = surface.shape();
    _floor = surface.FloorHeight();
    _halfWidth = surface.HalfWidthAt(0.0f) - 0.1f;
    _dashRear = st.Cowl - 0.42f;
    _frontSeatZ = std::min(s.DoorCount >= 4 ? st.DoorSplit + 0.14f : st.DoorSplit + 0.34f, _dashRear - 0.72f);
    _rearSeatZ = s.DoorCount >= 4 ? std::max(st.DoorRear + 0.32f, _frontSeatZ - 0.92f) : _frontSeatZ - 0.78f;
    // Wins over the door-based place above. With the front seats at 0.2 and DoorRear at -0.7, four
    // doors give max(-0.38, -0.72) = -0.38, and this line moves the rear seats back to -0.5.
    _rearSeatZ = std::min(_rearSeatZ, _frontSeatZ - 0.7f);
    // The 0.27 is the front cushion's half width in SeatMesh, 0.25, plus 0.02 of clearance, so the
    // seat stays inside a narrow cabin.
    _seatX = std::min(0.37f * s.Width / 1.8f, _halfWidth - 0.27f);
    _rearWall = _rearSeatZ - 0.36f;
}

MeshSection InteriorGeometry::Shell() const
{
    const BodyStations& st = _surface.stations();
    const CarShape& s = _surface.shape();
    MeshSection piece(2);
    const float front = st.Cowl + 0.02f, back = _rearWall - 0.05f;
    piece.Append(Box(Vector3(_halfWidth + 0.05f, 0.04f, 0.5f * (front - back)), 0.02f, Vector3(0.0f, _floor - 0.04f, 0.5f * (front + back))),
                 {0});
    const float tunnelBack = _rearSeatZ + 0.2f;
    piece.Append(Box(Vector3(0.13f, 0.07f, 0.5f * (front - tunnelBack)), 0.05f, Vector3(0.0f, _floor + 0.02f, 0.5f * (front + tunnelBack))),
                 {0});
    piece.Append(Box(Vector3(_halfWidth, 0.2f, 0.03f), 0.02f, Vector3(0.0f, _floor + 0.19f, st.Cowl)), {0});
    const float belt = _surface.BeltAt(_rearWall);
    const bool tailgate = s.Style == ECarBodyStyle::Hatchback || s.Style == ECarBodyStyle::Suv;
    const float wallTop = tailgate ? s.SeatHeight + 0.3f : belt;
    piece.Append(Box(Vector3(_halfWidth, 0.5f * (wallTop - _floor), 0.03f), 0.02f, Vector3(0.0f, 0.5f * (wallTop + _floor), _rearWall)), {1});
    if (tailgate) {
        // Boot floor behind the rear seats, seen through the tailgate glass.
        const float end = st.LoftRear + 0.12f;
        piece.Append(Box(Vector3(_halfWidth, 0.03f, 0.5f * (_rearWall - end)), 0.02f, Vector3(0.0f, _floor + 0.1f, 0.5f * (_rearWall + end))),
                     {0});
    } else {
        // Parcel shelf under the rear window.
        const float end = st.RearWindowBase - 0.02f;
        // A very short shelf is left out, which also keeps the box's half length from going
        // negative when the window base lies ahead of the wall.
        if (_rearWall - end > 0.05f)
            piece.Append(Box(Vector3(_halfWidth, 0.015f, 0.5f * (_rearWall - end)), 0.01f, Vector3(0.0f, belt + 0.01f, 0.5f * (_rearWall + end))),
                         {1});
    }
    return piece;
}

MeshSection InteriorGeometry::Dashboard() const
{
    const BodyStations& st = _surface.stations();
    const CarShape& s = _surface.shape();
    const float zFront = st.Cowl + 0.03f, zRear = _dashRear;
    const float low = _floor + 0.3f, high = _surface.BeltAt(zRear) + 0.05f;
    const Vector3 centre(0.0f, 0.5f * (low + high), 0.5f * (zFront + zRear));
    const Vector3 half(_halfWidth + 0.02f, 0.5f * (high - low), 0.5f * (zFront - zRear));
    const float driver = -_seatX;
    auto shape = [&](Vector3 p) {
        const float up = (p.y + half.y) / (2.0f * half.y); // 0 bottom, 1 top
        // The top climbs toward the windscreen; the lower half leaves room for knees.
        p.y += 0.07f * (p.z / half.z) * up;
        // Pushes the lower part forward: 0.13 at the bottom, about 0.03 halfway up, nothing at the
        // top.
        p.z += 0.13f * (1.0f - up) * (1.0f - up);
        // Instrument hood over the driver's side.
        const float d = (p.x - driver) / 0.2f;
        // A bell curve across x: at the top it adds 0.05 straight ahead of the driver and about
        // 0.018 at 0.2 to either side. It grows from zero at up = 0.6, so there is no step, and
        // fades out toward the front edge.
        if (up > 0.6f)
            p.y += 0.05f * std::exp(-d * d) * (up - 0.6f) / 0.4f * std::clamp(1.0f - p.z / half.z, 0.0f, 1.0f);
        // This limit has to come last, because the moves above raise the point and also change the
        // z at which the roof line is read.
        Vector3 world = p + centre;
        // Never through the windscreen.
        world.y = std::min(world.y, _surface.TopAt(world.z) - s.RoofCrown - 0.06f);
        return world - centre;
    };
    MeshSection piece;
    piece.Append(Box(half, 0.05f, centre, shape, 0.1f));
    // Centre stack and the console running back between the front seats.
    const float consoleBack = _frontSeatZ - 0.1f;
    piece.Append(Box(Vector3(0.12f, 0.17f, 0.12f), 0.04f, Vector3(0.0f, _floor + 0.2f, zRear + 0.1f)));
    piece.Append(Box(Vector3(0.1f, 0.1f, 0.5f * (zRear - consoleBack)), 0.03f, Vector3(0.0f, _floor + 0.11f, 0.5f * (zRear + consoleBack))));
    return piece;
}

MeshSection InteriorGeometry::SteeringWheel() const
{
    const float radius = 0.18f, grip = 0.017f;
    std::vector<Vector2> circle;
    for (int i = 0; i < 10; ++i) {
        const float a = 2.0f * Pi * static_cast<float>(i) / 10.0f;
        circle.push_back({grip * std::cos(a), radius + grip * std::sin(a)});
    }
    MeshSection rim = ShapeBuilders::Lathe(circle, 40);
    // The lathe turns about X; the wheel turns about its column, +Z.
    rim.Mesh.Transform(Quaternion::AngleAxis(90.0f, Vector3::up()), Vector3::zero());
    MeshSection piece;
    piece.Append(rim);
    piece.Append(Box(Vector3(0.055f, 0.05f, 0.03f), 0.025f, Vector3(0.0f, 0.0f, 0.01f)));
    for (float angle : {0.0f, 180.0f, 270.0f}) {
        // From inside the hub out to the rim.
        const float length = 0.5f * (radius - 0.03f);
        MeshSection spoke = ShapeBuilders::RoundedBox(Vector3(length, 0.018f, 0.01f), 0.009f);
        // Transform turns about the origin before it shifts, so the offset needs the same turn. A
        // centre 0.105 out with a half length of 0.075 makes the spoke run from 0.03 to 0.18, the
        // middle of the rim.
        spoke.Mesh.Transform(Quaternion::AngleAxis(angle, Vector3::forward()),
                             Quaternion::AngleAxis(angle, Vector3::forward()) * Vector3(0.03f + length, 0.0f, 0.012f));
        piece.Append(spoke);
    }
    piece.Append(ShapeBuilders::Tube({Vector3(0.0f, 0.0f, 0.03f), Vector3(0.0f, 0.0f, 0.3f)}, 0.03f, 10));
    return piece;
}

Vector3 InteriorGeometry::SteeringCentre() const
{
    return Vector3(-_seatX, _surface.shape().SeatHeight + 0.28f, _dashRear - 0.1f);
}

Quaternion InteriorGeometry::SteeringTilt() const { return Quaternion::Euler(22.0f, 0.0f, 0.0f); }

SeatPlace InteriorGeometry::Seat(bool rear, bool left) const
{
    const CarShape& s = _surface.shape();
    // The rear cushion's half width is 0.33, so the 0.34 limit leaves 0.01 to the side: a cabin
    // half width of 0.68 puts the seat at 0.34.
    const float x = (left ? -1.0f : 1.0f) * (rear ? std::min(0.36f * s.Width / 1.8f, _halfWidth - 0.34f) : _seatX);
    const float z = rear ? _rearSeatZ : _frontSeatZ;
    const float top = rear ? s.SeatHeight - 0.04f : s.SeatHeight;
    return {Vector3(x, _floor, z), Vector3(x, top, z), Vector3(x, top + 0.3f, z - 0.2f), rear};
}

MeshSection InteriorGeometry::SeatMesh(bool rear, bool left) const
{
    const SeatPlace place = Seat(rear, left);
    const float hx = rear ? 0.33f : 0.25f, hz = rear ? 0.24f : 0.26f;
    MeshSection piece(2);
    // A rear cushion fills the whole height down to the floor; a front one is 0.13 thick and
    // stands on the plastic base added below.
    const float cushionHalf = rear ? 0.5f * (place.Cushion.y - _floor) : 0.065f;
    // Raised bolsters, a shallow dish between them.
    auto cushion = [hx](Vector3 p) {
        if (p.y > 0.0f) {
            const float t = p.x / hx;
            // Lowers the middle by 0.012 and raises the side edges by 0.028; the underside is left
            // flat.
            p.y += 0.028f * t * t * t * t - 0.012f * (1.0f - t * t);
        }
        return p;
    };
    piece.Append(Box(Vector3(hx, cushionHalf, hz), 0.05f, Vector3(place.Cushion.x, place.Cushion.y - cushionHalf, place.Cushion.z), cushion, 0.09f),
                 {0});
    const float backHalf = rear ? 0.27f : 0.3f, lean = rear ? -20.0f : -14.0f;
    auto bolsters = [hx](Vector3 p) {
        if (p.z > 0.0f) {
            const float t = p.x / hx;
            p.z += 0.04f * t * t * t * t;
        }
        return p;
    };
    const Quaternion tilt = Quaternion::AngleAxis(lean, Vector3::right());
    const Vector3 hinge(place.Cushion.x, place.Cushion.y - 0.02f, place.Cushion.z - hz + 0.05f);
    MeshSection back = ShapeBuilders::RoundedBox(Vector3(hx, backHalf, 0.065f), 0.05f, 0.1f, bolsters);
    // The offset is turned along with the backrest, so it leans about the hinge at its lower end
    // and not about its own middle. The negative angle takes the top toward the rear.
    piece.Append(Placed(std::move(back), hinge + tilt * Vector3(0.0f, backHalf, -0.04f), tilt), {0});
    if (!rear || _surface.shape().Style != ECarBodyStyle::Coupe) {
        for (float offset : rear ? std::vector<float>{-0.17f, 0.17f} : std::vector<float>{0.0f}) {
            MeshSection head = ShapeBuilders::RoundedBox(Vector3(0.12f, 0.085f, 0.05f), 0.04f, 0.2f);
            piece.Append(Placed(std::move(head), hinge + tilt * Vector3(offset, 2.0f * backHalf + 0.11f, -0.05f), tilt), {0});
        }
    }
    if (!rear) {
        // The 0.13 is twice the front cushionHalf, so the base ends exactly at the cushion's
        // underside. Change the two together, or a gap or overlap appears.
        const float baseHalf = 0.5f * (place.Cushion.y - 0.13f - _floor);
        piece.Append(Box(Vector3(0.2f, baseHalf, 0.21f), 0.02f, Vector3(place.Base.x, _floor + baseHalf, place.Base.z)), {1});
    }
    return piece;
}

Vector3 InteriorGeometry::MatCentre(bool rear, bool left) const
{
    const float x = (left ? -1.0f : 1.0f) * _seatX * (rear ? 0.95f : 1.0f);
    // The rear mat is centred between the back of the front seat, taken as 0.32 behind its centre,
    // and the front edge of the rear cushion.
    const float z = rear ? 0.5f * (_frontSeatZ - 0.32f + _rearSeatZ + 0.24f) : _frontSeatZ + 0.55f;
    return Vector3(x, _floor + 0.008f, z);
}

MeshSection InteriorGeometry::Mat(bool rear, bool left) const
{
    // Half the same gap less a 0.02 margin, kept within 0.1 to 0.2. Front seats at 0.2 and rear
    // seats at -0.7 leave a gap of 0.34, so the half depth is 0.15.
    const float depth = rear ? std::clamp(0.5f * (_frontSeatZ - 0.32f - _rearSeatZ - 0.24f) - 0.02f, 0.1f, 0.2f) : 0.24f;
    return Box(Vector3(0.21f, 0.008f, depth), 0.006f, MatCentre(rear, left));
}

MeshSection InteriorGeometry::GearStick() const
{
    // The height is the top of the console built in Dashboard (centre 0.11 above the floor, half
    // height 0.1), so the stick must follow when the console changes.
    const Vector3 foot(0.0f, _floor + 0.21f, _dashRear - 0.14f);
    MeshSection piece;
    piece.Append(ShapeBuilders::Tube({foot, foot + Vector3(0.0f, 0.12f, -0.02f)}, 0.008f, 8));
    piece.Append(Box(Vector3(0.022f, 0.024f, 0.022f), 0.02f, foot + Vector3(0.0f, 0.135f, -0.022f)));
    piece.Append(Box(Vector3(0.045f, 0.02f, 0.05f), 0.018f, foot));
    return piece;
}

MeshSection InteriorGeometry::FootPedals() const
{
    MeshSection piece;
    const float z = _dashRear + 0.05f;
    for (float dx : {-0.13f, -0.02f, 0.1f}) {
        const Vector3 pad(-_seatX + dx, _floor + 0.12f, z);
        piece.Append(Placed(ShapeBuilders::RoundedBox(Vector3(dx > 0.05f ? 0.025f : 0.035f, 0.045f, 0.007f), 0.006f), pad,
                            Quaternion::AngleAxis(-35.0f, Vector3::right())));
        piece.Append(ShapeBuilders::Tube({pad + Vector3(0.0f, 0.03f, 0.02f), pad + Vector3(0.0f, 0.22f, 0.12f)}, 0.007f, 6));
    }
    return piece;
}

MeshSection InteriorGeometry::RearViewMirror() const
{
    const float z = _surface.stations().WindscreenTop;
    const float roof = _surface.TopAt(z) - 0.04f;
    MeshSection piece;
    piece.Append(Box(Vector3(0.11f, 0.032f, 0.012f), 0.012f, Vector3(0.0f, roof - 0.08f, z - 0.05f)));
    // The stem starts about where the mirror's upper edge ends, 0.048 below roof, and leans
    // forward as it rises.
    piece.Append(ShapeBuilders::Tube({Vector3(0.0f, roof - 0.05f, z - 0.045f), Vector3(0.0f, roof, z + 0.02f)}, 0.007f, 6));
    return piece;
}

MeshSection InteriorGeometry::Armrest(float x, float z0, float z1) const
{
    // The sign of x tells which door it is, and the rest is shifted toward the cabin's middle. It
    // covers 70% of the span, and z0 and z1 may come in either order.
    const float inward = x > 0.0f ? -0.03f : 0.03f;
    return Box(Vector3(0.035f, 0.025f, 0.35f * std::fabs(z1 - z0)), 0.02f,
               Vector3(x + inward, _surface.shape().SeatHeight + 0.2f, 0.5f * (z0 + z1)));
}

} // namespace Content::Cars
