/*
 * Answers ray, sphere-cast and overlap queries on a turned box by moving the query into a frame
 * where the box is centred and axis-aligned, then moving any hit back. The frame is rebuilt from
 * the transform for each query, so nothing is cached. It only turns and shifts, with scale folded
 * into the half extents, so distances and radii mean the same on both sides.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Transform.h"

#include <cmath>

namespace Engine {

BoxCollider::Frame BoxCollider::WorldFrame() const
{
    const Transform* t = transform();
    const Vector3 scale = t->lossyScale();
    Frame f;
    f.origin = t->TransformPoint(center);
    f.rotation = t->rotation();
    // A mirrored scale must not give negative extents, which the box tests cannot handle: size 1
    // at scale -2 gives half 1.
    f.half = Vector3(std::fabs(size.x * scale.x), std::fabs(size.y * scale.y), std::fabs(size.z * scale.z)) * 0.5f;
    return f;
}

std::optional<ShapeHit> BoxCollider::ToWorld(const Frame& f, std::optional<ShapeHit> local) const
{
    if (local) {
        local->point = f.origin + f.rotation * local->point;
        // A normal is a direction, so it turns but does not shift.
        local->normal = f.rotation * local->normal;
    }
    return local;
}

Bounds BoxCollider::worldBounds() const
{
    const Frame f = WorldFrame();
    const Vector3 ax = f.rotation * Vector3(f.half.x, 0, 0);
    const Vector3 ay = f.rotation * Vector3(0, f.half.y, 0);
    const Vector3 az = f.rotation * Vector3(0, 0, f.half.z);
    // Sums each half axis's share per world axis: half extents of 1 turned 45 degrees about z
    // reach 0.707 + 0.707 = 1.41 along x.
    const Vector3 extent(std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x), std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y),
                         std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z));
    return Bounds(f.origin, extent * 2.0f);
}

std::optional<ShapeHit> BoxCollider::CastRay(Vector3 origin, Vector3 dir, float maxDistance) const
{
    const Frame f = WorldFrame();
    const Quaternion inv = Quaternion::Inverse(f.rotation);
    return ToWorld(f, Intersections::RayBox(inv * (origin - f.origin), inv * dir, f.half, maxDistance));
}

std::optional<ShapeHit> BoxCollider::CastSphere(Vector3 origin, Vector3 dir, float radius, float maxDistance) const
{
    const Frame f = WorldFrame();
    const Quaternion inv = Quaternion::Inverse(f.rotation);
    return ToWorld(f, Intersections::SphereCastBox(inv * (origin - f.origin), inv * dir, radius, f.half, maxDistance));
}

bool BoxCollider::OverlapsSphere(Vector3 point, float radius) const
{
    const Frame f = WorldFrame();
    const Vector3 local = Quaternion::Inverse(f.rotation) * (point - f.origin);
    // A centre inside the box is its own closest point, so it overlaps at distance 0; touching
    // counts too.
    return (Intersections::ClosestPointOnBox(local, f.half) - local).sqrMagnitude() <= radius * radius;
}

} // namespace Engine
