/*
 * Computes a camera pose from the current target in FramingPose and applies it in two ways:
 * SetTarget without lerp places the camera at once, while LateUpdate eases toward the pose frame
 * by frame. Only the easing needs the camera to be live and FollowTarget set. The target is a
 * plain pointer not owned here, so it must stay valid until SetTarget replaces it.
 */
#include "core/cameras/VirtualCameraCleaningCarElement.h"

#include "car/elements/ICarElementCameraTarget.h"
#include "core/cameras/CamerasManager.h"
#include "core/ravkit/devicedetector/DeviceDetector.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <string>

namespace Cameras {

void VirtualCameraCleaningCarElement::Awake()
{
    const float authored = _virtualCamera ? _virtualCamera->lens.FieldOfView : 60.0f;
    const bool tablet = Ravkit::Modules::MobileDeviceDetector::DeviceDetector::Detect() ==
                        Ravkit::Modules::MobileDeviceDetector::MobileDevices::IPad;
    // An authored 60 becomes 87 on a tablet. The value waits here until SetTarget writes it to the
    // lens.
    _fov = tablet ? authored * TabletFovFactor : authored;
}

void VirtualCameraCleaningCarElement::Activate()
{
    FollowTarget = true;
    if (_virtualCamera) _virtualCamera->SetPriority(CamerasManager::ActiveCameraPriority);
}

void VirtualCameraCleaningCarElement::DeActivate()
{
    if (_virtualCamera) _virtualCamera->SetPriority(CamerasManager::InActiveCameraPriority);
}

void VirtualCameraCleaningCarElement::SetTarget(Cars::CarElements::ICarElementCameraTarget* target, bool lerp)
{
    _target = target;
    if (!target) return;
    if (_virtualCamera) _virtualCamera->lens.FieldOfView = _fov;
    // The lens has already changed; only the pose is left to LateUpdate.
    if (lerp) return;
    Engine::Vector3 position;
    Engine::Quaternion rotation;
    FramingPose(position, rotation);
    Engine::Transform* moved = _virtualCamera ? _virtualCamera->transform() : transform();
    moved->SetPositionAndRotation(position, rotation);
    Engine::Log::Info("target camera angle: " + std::to_string(target->CameraRollAngle()));
}

Engine::Vector3 VirtualCameraCleaningCarElement::GetTargetCenter() const
{
    if (!_target) {
        Engine::Log::Error("Target is null!", name());
        return Engine::Vector3::zero();
    }
    return _target->GetWorldCenter();
}

void VirtualCameraCleaningCarElement::FramingPose(Engine::Vector3& position, Engine::Quaternion& rotation) const
{
    const Engine::Vector3 centre = GetTargetCenter();
    const Engine::Quaternion elementRotation = _target && _target->Transform() ? _target->Transform()->rotation()
                                                                               : Engine::Quaternion::identity();
    // CameraOffset stays in world axes, while the element's offset turns with the element. With
    // the centre at (0, 1, 0), a zero CameraOffset and an element offset of (0, 0, -2), the camera
    // stands at (0, 1, -2), or at (0, 1, 2) once the element has made a half turn about the
    // vertical.
    position = centre + CameraOffset + elementRotation * (_target ? _target->CameraOffset() : Engine::Vector3::zero());
    Engine::Vector3 look = centre - position;
    look = look.magnitude() <= 1e-5f ? Engine::Vector3::zero() : look.normalized();
    const float roll = _target ? _target->CameraRollAngle() : 0.0f;
    // Multiplied on the right, the roll turns the camera about its own view axis and leaves the
    // look direction unchanged.
    rotation = Engine::Quaternion::LookRotation(look) * Engine::Quaternion::AngleAxis(roll, Engine::Vector3(0.0f, 0.0f, 1.0f));
}

void VirtualCameraCleaningCarElement::LateUpdate()
{
    // Without a target the view keeps still.
    if (!_virtualCamera || !_target || !FollowTarget || _virtualCamera->priority() != CamerasManager::ActiveCameraPriority)
        return;
    Engine::Vector3 position;
    Engine::Quaternion rotation;
    FramingPose(position, rotation);
    // At 0.02 s a frame this is a tenth of the remaining distance; from 0.2 s on the camera
    // arrives in one step.
    const float step = Engine::Mathf::Clamp01(world()->time().deltaTime * _lerpSpeed);
    Engine::Transform* moved = _virtualCamera->transform();
    moved->SetPositionAndRotation(Engine::Vector3::Lerp(moved->position(), position, step),
                                  Engine::Quaternion::Lerp(moved->rotation(), rotation, step));
}

} // namespace Cameras
