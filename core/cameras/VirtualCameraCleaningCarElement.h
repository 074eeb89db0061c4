#pragma once
// Frames the car element being cleaned and follows it while live: the camera stands at the
// element's centre plus its own and the element's offsets, looks at the centre and rolls by the
// element's angle.
#include "core/cameras/AVirtualCameraController.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace Cars::CarElements {
class ICarElementCameraTarget;
} // namespace Cars::CarElements

namespace Cameras {

class VirtualCameraCleaningCarElement : public AVirtualCameraController {
public:
    static constexpr float TabletFovFactor = 1.45f;

    void SetVirtualCamera(Engine::VirtualCamera* camera) { _virtualCamera = camera; }
    Engine::VirtualCamera* virtualCamera() const { return _virtualCamera.get(); }

    Engine::Vector3 CameraOffset = Engine::Vector3::zero();
    Engine::Vector3 TargetOffset = Engine::Vector3::zero();
    bool FollowTarget = true;

    void Awake() override;
    void LateUpdate() override;
    void Activate() override;
    void DeActivate() override;

    // With lerp the follow brings the camera there; without, it is placed at once.
    void SetTarget(Cars::CarElements::ICarElementCameraTarget* target, bool lerp);
    Engine::Vector3 GetTargetCenter() const;
    // Where the framing puts the camera for the current target.
    void FramingPose(Engine::Vector3& position, Engine::Quaternion& rotation) const;
    float fieldOfView() const { return _fov; }

private:
    Engine::Ref<Engine::VirtualCamera> _virtualCamera;
    float _lerpSpeed = 5.0f;
    Cars::CarElements::ICarElementCameraTarget* _target = nullptr;
    float _fov = 60.0f;
};

} // namespace Cameras
