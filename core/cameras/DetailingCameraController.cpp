/*
 * Each Update eases the local rotation and the field of view toward one of two poses, chosen by
 * the flag last given to SetInputState. Awake must record the authored pose first: both targets
 * are derived from it, so the tilt does not build up on itself.
 */
#include "core/cameras/DetailingCameraController.h"

#include "engine/core/Mathf.h"
#include "engine/core/World.h"

namespace Cameras {

void DetailingCameraController::Awake()
{
    _virtualCamera = GetComponent<Engine::VirtualCamera>();
    _originalTransformInfo = Utils::TransformCopyUtils::GetTransformInfo(*transform());
    // Holds the idle view, not the authored one: 60 authored gives 65 here, and Update subtracts
    // the 5 again while the player works.
    _originalFov = (_virtualCamera ? _virtualCamera->lens.FieldOfView : 60.0f) + IdleFovOpening;
}

void DetailingCameraController::SetInputState(bool active, Engine::Vector2 viewportPoint)
{
    _inputActive = active;
    _viewportPoint = viewportPoint;
}

void DetailingCameraController::Restore()
{
    Utils::TransformCopyUtils::RestoreTransform(*transform(), _originalTransformInfo);
    if (_virtualCamera) _virtualCamera->lens.FieldOfView = _originalFov;
}

Engine::Quaternion DetailingCameraController::TargetRotation() const
{
    Engine::Vector2 d = _viewportPoint - Engine::Vector2(0.5f, 0.5f);
    // Only the direction from the centre counts, not the distance. The point (0.9, 0.5) becomes
    // (1, 0): yaw 2.25 degrees and no pitch. A component under 0.25 is dropped, so nearly level or
    // upright directions tilt about one axis.
    d = d.magnitude() <= 1e-5f ? Engine::Vector2(0.0f, 0.0f) : d.normalized();
    const float yaw = Engine::Mathf::Abs(d.x) < TiltDeadZone ? 0.0f : d.x * MaxTiltDegrees;
    const float pitch = Engine::Mathf::Abs(d.y) < TiltDeadZone ? 0.0f : d.y * -MaxTiltDegrees;
    return _originalTransformInfo.LocalRotation * Engine::Quaternion::AngleAxis(yaw, Engine::Vector3::up()) *
           Engine::Quaternion::AngleAxis(pitch, Engine::Vector3::right());
}

void DetailingCameraController::Update()
{
    const float dt = world()->time().deltaTime;
    Engine::Transform* own = transform();
    // At 0.02 s a frame this is 0.025 of the way left; the clamp stops a long frame from
    // overshooting.
    const float rotationStep = Engine::Mathf::Clamp01(dt * 1.25f);
    if (_inputActive) {
        own->SetLocalRotation(Engine::Quaternion::Lerp(own->localRotation(), TargetRotation(), rotationStep));
        if (_virtualCamera) {
            float& fov = _virtualCamera->lens.FieldOfView;
            fov += (_originalFov - IdleFovOpening - fov) * Engine::Mathf::Clamp01(dt * 1.5f);
        }
    } else {
        own->SetLocalRotation(
            Engine::Quaternion::Lerp(own->localRotation(), _originalTransformInfo.LocalRotation, rotationStep));
        if (_virtualCamera) {
            float& fov = _virtualCamera->lens.FieldOfView;
            fov += (_originalFov - fov) * rotationStep;
        }
    }
}

} // namespace Cameras
