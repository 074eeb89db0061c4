/*
 * Answers its queries in world space from a centre and radius derived from the transform at each
 * call, so there is no cached state to refresh.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Vector3 SphereCollider::worldCenter() const { return transform()->TransformPoint(center); }

float SphereCollider::worldRadius() const
{
    const Vector3 s = transform()->lossyScale();
    // Absolute values keep the radius positive under mirroring: 0.5 with scale (1, -4, 2) gives 2.
    return radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

Bounds SphereCollider::worldBounds() const
{
    const float r = worldRadius();
    return Bounds(worldCenter(), Vector3(r, r, r) * 2.0f);
}

std::optional<ShapeHit> SphereCollider::CastRay(Vector3 origin, Vector3 dir, float maxDistance) const
{
    return Intersections::RaySphere(origin, dir, worldCenter(), worldRadius(), maxDistance);
}

std::optional<ShapeHit> SphereCollider::CastSphere(Vector3 origin, Vector3 dir, float castRadius, float maxDistance) const
{
    const Vector3 c = worldCenter();
    // The moving sphere becomes a ray against a sphere grown by castRadius; the point is then
    // pulled back to the real surface. Aimed at a centre 10 away, radii 1 and 0.5 give t = 8.5 and
    // a point 9 along.
    auto hit = Intersections::RaySphere(origin, dir, c, worldRadius() + castRadius, maxDistance);
    if (hit)
        hit->point = c + hit->normal * worldRadius();
    return hit;
}

bool SphereCollider::OverlapsSphere(Vector3 point, float otherRadius) const
{
    const float r = worldRadius() + otherRadius;
    return (point - worldCenter()).sqrMagnitude() <= r * r;
}

} // namespace Engine
