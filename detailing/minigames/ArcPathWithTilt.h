#pragma once
// An arc whose facing leans over part of its length: inside [start, end] it turns by the tilt
// angle about the object's left axis, ramping in and out over the transition angle.
#include "detailing/minigames/ArcPath.h"

namespace Detailing::Tools {

class ArcPathWithTilt : public ArcPath {
public:
    // -- authored, degrees
    float _tiltAngle = 45.0f;
    float _tiltStartAngle = 0.0f;
    float _tiltEndAngle = 0.0f;
    float _transitionDistanceAngle = 45.0f;

    Engine::Vector3 GetForwardVector(float t) const override;
    // 0 outside the tilt region, 1 inside past the ramps.
    float TiltWeight(float angle) const;
};

} // namespace Detailing::Tools
