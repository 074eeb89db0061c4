#pragma once
// View frustum planes and box tests. Planes face inward: a point is inside when it is on the
// positive side of all six. Order: left, right, bottom, top, near, far.
#include "engine/core/Bounds.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Plane.h"

#include <array>

namespace Engine {

class Frustum {
public:
    using Planes = std::array<Plane, 6>;

    // From projection * view (clip z from -1 at near to +1 at far).
    static Planes CalculatePlanes(const Matrix4x4& viewProjection);
    // True when the box is inside or crosses the frustum (conservative near the corners).
    static bool TestPlanesAABB(const Planes& planes, const Bounds& bounds);
    static bool Contains(const Planes& planes, const Vector3& point);
};

} // namespace Engine
