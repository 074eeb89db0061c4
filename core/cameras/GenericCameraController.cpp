/*
 * Switches the camera by priority and places it on request. The two are independent: Apply moves
 * the component's own transform whether or not the camera is live, and activation leaves the pose
 * alone.
 */
#include "core/cameras/GenericCameraController.h"

#include "core/cameras/CamerasManager.h"

namespace Cameras {

void GenericCameraController::Awake() { _transform = transform(); }

void GenericCameraController::Activate()
{
    if (_virtualCamera) _virtualCamera->SetPriority(CamerasManager::ActiveCameraPriority);
}

void GenericCameraController::DeActivate()
{
    if (_virtualCamera) _virtualCamera->SetPriority(CamerasManager::InActiveCameraPriority);
}

void GenericCameraController::Apply(const GenericCameraSettings& settings)
{
    if (_virtualCamera) {
        _virtualCamera->lens.NearClipPlane = settings.ZNear;
        _virtualCamera->lens.FarClipPlane = settings.ZFar;
    }
    // Covers a call made before Awake has cached the transform.
    Engine::Transform* own = _transform ? _transform.get() : transform();
    own->SetPosition(settings.GetCameraPosition());
    // Comes after SetPosition because the direction is taken from the current position.
    own->LookAt(settings.GetLookAtPosition());
}

} // namespace Cameras
