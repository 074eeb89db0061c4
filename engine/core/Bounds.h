#pragma once
// Axis-aligned box: center and extents (half the size on each axis).
#include "engine/core/Mathf.h"
#include "engine/core/Ray.h"
#include "engine/core/Vector3.h"

namespace Engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    // Takes the full size, like a box's dimensions are usually given.
    constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

    // ---- properties
    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr void SetSize(Vector3 size) { extents = size * 0.5f; }
    constexpr void SetMinMax(Vector3 min, Vector3 max)
    {
        extents = (max - min) * 0.5f;
        center = min + extents;
    }

    // ---- growing
    constexpr void Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }
    constexpr void Encapsulate(const Bounds& other)
    {
        Encapsulate(other.min());
        Encapsulate(other.max());
    }
    // Grows the size by amount on every axis.
    constexpr void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
    constexpr void Expand(Vector3 amount) { extents += amount * 0.5f; }

    // ---- queries (faces count as inside)
    constexpr bool Contains(Vector3 point) const
    {
        const Vector3 lo = min();
        const Vector3 hi = max();
        return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
               point.z <= hi.z;
    }
    constexpr bool Intersects(const Bounds& other) const
    {
        const Vector3 lo = min(), hi = max(), olo = other.min(), ohi = other.max();
        return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
    }
    // The point of the box nearest to point (point itself when inside).
    constexpr Vector3 ClosestPoint(Vector3 point) const { return Vector3::Min(Vector3::Max(point, min()), max()); }
    constexpr float SqrDistance(Vector3 point) const { return (ClosestPoint(point) - point).sqrMagnitude(); }

    // True when the ray meets the box ahead of (or at) its origin. distance is how far along
    // the ray it enters the box, 0 when the origin is already inside.
    bool IntersectRay(const Ray& ray, float& distance) const
    {
        const Vector3 lo = min();
        const Vector3 hi = max();
        float tNear = 0.0f;
        float tFar = Mathf::Infinity;
        for (int axis = 0; axis < 3; ++axis) {
            const float origin = ray.origin[axis];
            const float dir = ray.direction[axis];
            if (dir == 0.0f) {
                // Parallel to this slab: inside it or never.
                if (origin < lo[axis] || origin > hi[axis]) {
                    distance = 0.0f;
                    return false;
                }
                continue;
            }
            float t0 = (lo[axis] - origin) / dir;
            float t1 = (hi[axis] - origin) / dir;
            if (t0 > t1) {
                const float swap = t0;
                t0 = t1;
                t1 = swap;
            }
            tNear = Mathf::Max(tNear, t0);
            tFar = Mathf::Min(tFar, t1);
            if (tNear > tFar) {
                distance = 0.0f;
                return false;
            }
        }
        distance = tNear;
        return true;
    }
    bool IntersectRay(const Ray& ray) const
    {
        float ignored = 0.0f;
        return IntersectRay(ray, ignored);
    }

    friend constexpr bool operator==(const Bounds& a, const Bounds& b) { return a.center == b.center && a.extents == b.extents; }
    friend constexpr bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }
};

} // namespace Engine
