#pragma once
// Developer tool for recording videos: the camera orbits a target at a distance and a slope,
// turning by itself when auto-rotate is on, and always looks at the target.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"

namespace Core::DevTools {

class DevRecordCamera : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> Target;
    float Angle = 0.0f;  // degrees, 0..360
    float Speed = 60.0f; // degrees a second
    bool AutoRotate = false;
    float Distance = 5.0f;
    float SlopeAngle = 0.0f; // degrees
    Engine::Vector3 TargetOffset;

    void Update() override;
    // Where the camera stands for the current settings (the target's point + offset + orbit).
    Engine::Vector3 OrbitPosition() const;
};

} // namespace Core::DevTools
