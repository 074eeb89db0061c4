/*
 * Gives 2D circles and boxes their world centre, size and bounds, and tests them against circles
 * in the XY plane. Values are worked out from the transform on each call, so nothing goes stale
 * when an object moves. Enabling and disabling add the collider to its world's physics and take it
 * out.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Vector2 Collider2D::worldCenter() const
{
    // The offset goes through the whole transform, so rotation moves the centre even for a box
    // that itself stays axis-aligned.
    const Vector3 p = transform()->TransformPoint(Vector3(offset.x, offset.y, 0.0f));
    return {p.x, p.y};
}

void Collider2D::OnEnable()
{
    if (World* w = world())
        PhysicsWorld::Of(*w).Add(this);
}

void Collider2D::OnDisable()
{
    if (World* w = world())
        if (auto* physics = w->GetSystem<PhysicsWorld>())
            physics->Remove(this);
}

namespace {

Bounds FlatBounds(const Collider2D& collider, Vector2 center, Vector2 halfSize)
{
    return Bounds(Vector3(center.x, center.y, collider.transform()->position().z),
                  Vector3(halfSize.x * 2.0f, halfSize.y * 2.0f, 0.0f));
}

} // namespace

float CircleCollider2D::worldRadius() const
{
    const Vector3 s = transform()->lossyScale();
    // Uneven scale keeps a circle, sized by the larger axis: radius 0.5 at scale (2, 3) becomes
    // 1.5.
    return radius * std::max(std::fabs(s.x), std::fabs(s.y));
}

Bounds CircleCollider2D::bounds() const
{
    const float r = worldRadius();
    return FlatBounds(*this, worldCenter(), Vector2(r, r));
}

bool CircleCollider2D::OverlapsCircle(Vector2 point, float otherRadius) const
{
    // Circles meet when their centres are no farther apart than both radii together; squares avoid
    // the root.
    const float r = worldRadius() + otherRadius;
    const Vector2 d = point - worldCenter();
    return Vector2::Dot(d, d) <= r * r;
}

Vector2 BoxCollider2D::worldHalfSize() const
{
    const Vector3 s = transform()->lossyScale();
    return {std::fabs(size.x * s.x) * 0.5f, std::fabs(size.y * s.y) * 0.5f};
}

Bounds BoxCollider2D::bounds() const
{
    return FlatBounds(*this, worldCenter(), worldHalfSize());
}

bool BoxCollider2D::OverlapsCircle(Vector2 point, float radius) const
{
    const Vector2 half = worldHalfSize();
    const Vector2 c = worldCenter();
    // Clamping needs non-negative half sizes, which worldHalfSize ensures. With half size 1 at the
    // origin, point (3, 0.5) gives (1, 0.5), a distance of 2.
    const Vector2 closest(std::clamp(point.x, c.x - half.x, c.x + half.x), std::clamp(point.y, c.y - half.y, c.y + half.y));
    const Vector2 d = point - closest;
    return Vector2::Dot(d, d) <= radius * radius;
}

} // namespace Engine
