/*
 * Leans the facing direction over a stretch of the arc: the angle at t gives a weight from 0 to 1,
 * which decides how much of the full tilt is applied.
 */
#include "detailing/minigames/ArcPathWithTilt.h"

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"

namespace Detailing::Tools {

// With a start of 40, an end of 100 and a transition of 10, angle 45 gives 0.5, 70 gives 1 and 95
// gives 0.5.
float ArcPathWithTilt::TiltWeight(float angle) const
{
    if (angle < _tiltStartAngle || angle > _tiltEndAngle)
        return 0.0f;
    // The rising ramp is tested first, so a region shorter than two ramps jumps where they meet.
    if (angle < _tiltStartAngle + _transitionDistanceAngle)
        return _transitionDistanceAngle > 0.0f ? (angle - _tiltStartAngle) / _transitionDistanceAngle : 1.0f;
    if (angle > _tiltEndAngle - _transitionDistanceAngle)
        return _transitionDistanceAngle > 0.0f ? (_tiltEndAngle - angle) / _transitionDistanceAngle : 1.0f;
    return 1.0f;
}

Engine::Vector3 ArcPathWithTilt::GetForwardVector(float t) const
{
    const float w = TiltWeight(AngleAt(t));
    const Engine::Quaternion tilt = Engine::Quaternion::AngleAxis(_tiltAngle, -transform()->right());
    // Blending from identity makes a weight of 0 leave the plain arc direction and 1 apply the
    // whole tilt, so the lean grows and fades along the ramps.
    const Engine::Quaternion turn = Engine::Quaternion::Lerp(Engine::Quaternion::identity(), tilt, Engine::Mathf::Clamp01(w));
    return turn * -transform()->forward();
}

} // namespace Detailing::Tools
