#pragma once
// A circular arc in the XY plane of its object, centred on it, angles counterclockwise from +X.
// A tool on it faces against the object's forward axis all the way.
#include "detailing/minigames/APath.h"

namespace Detailing::Tools {

class ArcPath : public APath {
public:
    // -- authored
    float _radius = 0.35f;
    float _minAngle = 0.0f; // degrees
    float _maxAngle = 160.0f;

    Engine::Vector3 GetWorldPosition(float t) const override;
    Engine::Vector3 GetForwardVector(float t) const override;

protected:
    float AngleAt(float t) const;
};

} // namespace Detailing::Tools
