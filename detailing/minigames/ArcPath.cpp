/*
 * Turns a share of the arc into an angle between the two limits, and that angle into a point in
 * world space.
 */
#include "detailing/minigames/ArcPath.h"

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace Detailing::Tools {

// Shares outside 0..1 stay at the ends; with the default limits, t = 0.5 gives 80 degrees.
float ArcPath::AngleAt(float t) const { return _minAngle + Engine::Mathf::Clamp01(t) * (_maxAngle - _minAngle); }

Engine::Vector3 ArcPath::GetWorldPosition(float t) const
{
    const float theta = AngleAt(t) * Engine::Mathf::Deg2Rad;
    return transform()->TransformPoint(Engine::Vector3(std::cos(theta), std::sin(theta), 0.0f) * _radius);
}

Engine::Vector3 ArcPath::GetForwardVector(float) const { return -transform()->forward(); }

} // namespace Detailing::Tools
