#pragma once
// Sits on each camera of an exterior detailing rig: while the player works it closes in to the
// authored field of view and tilts a little toward the side of the screen being worked on;
// otherwise it eases back to the authored pose with the view opened 5 degrees.
#include "core/utils/TransformCopyUtils.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace Cameras {

class DetailingCameraController : public Engine::Component {
public:
    static constexpr float IdleFovOpening = 5.0f;
    static constexpr float MaxTiltDegrees = 2.25f;
    static constexpr float TiltDeadZone = 0.25f;

    void Awake() override;
    void Update() override;

    void SetInputState(bool active, Engine::Vector2 viewportPoint);
    // Snaps back to the idle pose.
    void Restore();

    // The rotation the tilt eases toward for the remembered viewport point.
    Engine::Quaternion TargetRotation() const;

private:
    Engine::Ref<Engine::VirtualCamera> _virtualCamera;
    Utils::TransformInfo _originalTransformInfo;
    float _originalFov = 0.0f;
    bool _inputActive = false;
    Engine::Vector2 _viewportPoint{0.5f, 0.5f};
};

} // namespace Cameras
