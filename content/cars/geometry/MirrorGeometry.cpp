/*
 * Builds an exterior mirror from three rounded boxes and works out where it sits on the body. The
 * constructor derives one scale from the body height, and Mirror depends on that scale alone.
 * Mount reads the body surface, which is held by reference and must outlive this object.
 */
#include "content/cars/geometry/MirrorGeometry.h"

#include "content/cars/geometry/ShapeBuilders.h"

#include <algorithm>
#include <cmath>

namespace Content::Cars {

using Engine::Vector3;

// A body 1.45 high gives scale 1; one of 1.16 would give 0.8 and is held at 0.9.
MirrorGeometry::MirrorGeometry(const BodySurface& surface)
    : _surface(surface), _scale(std::clamp(surface.shape().Height / 1.45f, 0.9f, 1.2f))
{
}

Vector3 MirrorGeometry::Mount(bool left) const
{
    const BodyStations& st = _surface.stations();
    const float z = std::min(st.WindowFront + 0.02f, st.DoorFront - 0.06f);
    const float belt = _surface.BeltAt(z);
    const float x = _surface.HalfWidthAt(z) - _surface.shape().SideTuck * 0.5f;
    return Vector3(left ? -x : x, belt + 0.03f, z);
}

MeshSection MirrorGeometry::Mirror() const
{
    const float s = _scale;
    const Vector3 half(0.1f * s, 0.058f * s, 0.045f * s);
    const float reach = 0.07f * s; // arm length out from the door
    // Rounder in front, flat at the back where the glass sits, tapering toward the car.
    auto housingShape = [half](Vector3 p) {
        const float front = std::max(p.z, 0.0f) / half.z;
        const float inboard = std::clamp(-p.x / half.x, 0.0f, 1.0f);
        // At the front face the push is 0.025 at mid-height and half that at the top and bottom
        // edges; y is read here before the next line narrows it.
        p.z += 0.025f * front * (1.0f - (p.y / half.y) * (p.y / half.y) * 0.5f);
        p.y *= 1.0f - 0.18f * inboard;
        return p;
    };
    MeshSection piece(3);
    MeshSection housing = ShapeBuilders::RoundedBox(half, 0.035f * s, 0.06f, housingShape);
    housing.Mesh.Transform(Engine::Quaternion::identity(), Vector3(reach + half.x, 0.03f * s, 0.0f));
    piece.Append(housing, {0});
    MeshSection glass = ShapeBuilders::RoundedBox(Vector3(half.x * 0.86f, half.y * 0.8f, 0.004f), 0.003f, 1.0f);
    glass.Mesh.Transform(Engine::Quaternion::identity(), Vector3(reach + half.x, 0.03f * s, -half.z + 0.002f));
    piece.Append(glass, {1});
    MeshSection arm = ShapeBuilders::RoundedBox(Vector3(reach * 0.5f + 0.01f, 0.018f * s, 0.03f * s), 0.012f, 1.0f);
    // Spans x from -0.02 to reach: the inner end is sunk into the door and the outer end meets the
    // housing.
    arm.Mesh.Transform(Engine::Quaternion::identity(), Vector3(reach * 0.5f - 0.01f, 0.0f, 0.0f));
    piece.Append(arm, {2});
    return piece;
}

} // namespace Content::Cars
