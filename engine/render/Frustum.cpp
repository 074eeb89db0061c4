/*
 * Derives six inward planes from a combined projection and view matrix and tests points and boxes
 * against them. Each plane is the last matrix row plus or minus another row, because a visible
 * point satisfies -w <= x <= w, and likewise for y and z.
 */
#include "engine/render/Frustum.h"

#include "engine/core/Mathf.h"

namespace Engine {
namespace {

Plane FromRow(const Vector4& row)
{
    Vector3 normal(row.x, row.y, row.z);
    const float length = normal.magnitude();
    Plane plane;
    // A row without direction would divide by zero.
    if (length <= 0.0f)
        return plane;
    plane.normal = normal / length;
    plane.distance = row.w / length;
    return plane;
}

Vector4 Add(const Vector4& a, const Vector4& b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
Vector4 Sub(const Vector4& a, const Vector4& b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }

} // namespace

Frustum::Planes Frustum::CalculatePlanes(const Matrix4x4& m)
{
    const Vector4 r0 = m.GetRow(0);
    const Vector4 r1 = m.GetRow(1);
    const Vector4 r2 = m.GetRow(2);
    const Vector4 r3 = m.GetRow(3);
    return {FromRow(Add(r3, r0)), FromRow(Sub(r3, r0)), FromRow(Add(r3, r1)),
            FromRow(Sub(r3, r1)), FromRow(Add(r3, r2)), FromRow(Sub(r3, r2))};
}

bool Frustum::TestPlanesAABB(const Planes& planes, const Bounds& bounds)
{
    for (const Plane& plane : planes) {
        // The box's half-size along the normal. For normal (1, 0, 0) and extents (2, 1, 1) it is
        // 2, so a centre 1.5 behind the plane still passes and one 3 behind fails.
        const float reach = Mathf::Abs(plane.normal.x) * bounds.extents.x + Mathf::Abs(plane.normal.y) * bounds.extents.y
            + Mathf::Abs(plane.normal.z) * bounds.extents.z;
        if (plane.GetDistanceToPoint(bounds.center) + reach < 0.0f)
            return false;
    }
    return true;
}

bool Frustum::Contains(const Planes& planes, const Vector3& point)
{
    for (const Plane& plane : planes)
        if (plane.GetDistanceToPoint(point) < 0.0f)
            return false;
    return true;
}

} // namespace Engine
