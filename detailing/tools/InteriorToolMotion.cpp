/*
 * Pure math for easing a position and for deriving a turn from the pointer, with no state between
 * frames.
 */
#include "detailing/tools/InteriorToolMotion.h"

#include "engine/core/Mathf.h"

#include <cmath>

namespace Detailing::Tools {

Engine::Vector3 InteriorToolMotion::Follow(const Engine::Vector3& p, const Engine::Vector3& q, float k, float dt)
{
    // The clamp stops a long frame from overshooting: k = 8 and dt = 0.2 give 1.6, which is held
    // at 1 and lands exactly on q.
    return p + (q - p) * Engine::Mathf::Clamp01(k * dt);
}

float InteriorToolMotion::HeadingAngle(const Engine::Vector2& viewport)
{
    return std::atan2(2.0f * viewport.y - 1.0f, 2.0f * viewport.x - 1.0f) * Engine::Mathf::Rad2Deg;
}

Engine::Quaternion InteriorToolMotion::HeadingRotation(const Engine::Vector2& viewport, const Engine::Quaternion& base)
{
    // A pointer at the middle of the left edge, (0, 0.5), has a heading of 180 degrees, so the
    // turn is zero and the base pose is kept; the right edge gives -180.
    return Engine::Quaternion::AngleAxis(HeadingAngle(viewport) - 180.0f, Engine::Vector3::down()) * base;
}

} // namespace Detailing::Tools
