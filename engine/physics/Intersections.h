#pragma once
// Ray and swept-sphere tests against the primitive shapes colliders are made of. Rays are
// given as origin + direction x t; the direction need not be unit length (t is the parameter,
// the distance when it is). A shape that the cast starts inside of, or touching, is not hit.
#include "engine/core/Vector3.h"

#include <optional>

namespace Engine {

struct ShapeHit {
    float t = 0.0f;  // ray parameter of the first contact
    Vector3 point;   // contact point on the shape's surface
    Vector3 normal;  // unit surface normal at the contact, facing the cast
};

class Intersections {
public:
    // Triangle faces are the side Cross(b - a, c - a) points to. With frontOnly a ray that
    // meets the back of a triangle passes through.
    static std::optional<float> RayTriangle(Vector3 origin, Vector3 dir, Vector3 a, Vector3 b, Vector3 c, float tMax,
                                            bool frontOnly);
    static std::optional<ShapeHit> RaySphere(Vector3 origin, Vector3 dir, Vector3 center, float radius, float tMax);
    // Box centred at the origin, axis-aligned, with the given half extents.
    static std::optional<ShapeHit> RayBox(Vector3 origin, Vector3 dir, Vector3 halfExtents, float tMax);
    // Capsule around the segment p-q.
    static std::optional<ShapeHit> RayCapsule(Vector3 origin, Vector3 dir, Vector3 p, Vector3 q, float radius, float tMax);

    // A sphere of `radius` moved along the ray (dir must be unit length for these).
    static std::optional<ShapeHit> SphereCastTriangle(Vector3 origin, Vector3 dir, float radius, Vector3 a, Vector3 b,
                                                      Vector3 c, float tMax, bool frontOnly);
    static std::optional<ShapeHit> SphereCastBox(Vector3 origin, Vector3 dir, float radius, Vector3 halfExtents, float tMax);

    static Vector3 ClosestPointOnTriangle(Vector3 p, Vector3 a, Vector3 b, Vector3 c);
    static Vector3 ClosestPointOnSegment(Vector3 p, Vector3 a, Vector3 b);
    static Vector3 ClosestPointOnBox(Vector3 p, Vector3 halfExtents);
};

} // namespace Engine
