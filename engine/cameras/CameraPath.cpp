/*
 * Turns a normalised position into a point and direction on a polyline by walking its segments and
 * using up distance. The work is done in local space by LocalPoint; the public methods then
 * convert to world space through the transform.
 */
#include "engine/cameras/CameraPath.h"

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace Engine {

std::vector<Vector3> CameraPath::Points() const
{
    std::vector<Vector3> points = _waypoints;
    // Repeating the first point adds the closing segment, so length and evaluation need no special
    // case for loops.
    if (_looped && points.size() > 1)
        points.push_back(points.front());
    return points;
}

float CameraPath::Length() const
{
    const std::vector<Vector3> points = Points();
    float length = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += Vector3::Distance(points[i - 1], points[i]);
    return length;
}

Vector3 CameraPath::LocalPoint(float normalized, Vector3* tangent) const
{
    const std::vector<Vector3> points = Points();
    if (tangent != nullptr)
        *tangent = Vector3::forward();
    if (points.empty())
        return Vector3::zero();
    if (points.size() == 1)
        return points.front();
    float t = normalized;
    // Subtracting the floor also wraps negatives: -0.25 becomes 0.75.
    if (_looped)
        t -= std::floor(t);
    else
        t = Mathf::Clamp01(t);
    const float total = Length();
    // All waypoints coincide, so there is no direction and the tangent stays forward.
    if (total <= 0.0f)
        return points.front();
    // With points at x = 0, 1 and 4, t = 0.5 gives 2 units: 1 is spent on the first segment, and
    // the other 1 of 3 lands at x = 2.
    float remaining = t * total;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float segment = Vector3::Distance(points[i - 1], points[i]);
        // The last segment takes whatever is left, so rounding can't run past the end.
        if (remaining <= segment || i == points.size() - 1) {
            if (tangent != nullptr && segment > 0.0f)
                *tangent = (points[i] - points[i - 1]) / segment;
            const float f = segment > 0.0f ? Mathf::Clamp01(remaining / segment) : 0.0f;
            return Vector3::LerpUnclamped(points[i - 1], points[i], f);
        }
        remaining -= segment;
    }
    return points.back();
}

Vector3 CameraPath::EvaluatePosition(float normalized) const
{
    return transform()->TransformPoint(LocalPoint(normalized, nullptr));
}

Vector3 CameraPath::EvaluateTangent(float normalized) const
{
    Vector3 tangent;
    LocalPoint(normalized, &tangent);
    return transform()->TransformDirection(tangent).normalized();
}

} // namespace Engine
