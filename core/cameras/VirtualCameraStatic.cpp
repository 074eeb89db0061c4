/*
 * Raises its one camera on activation and lowers it on deactivation; with no camera set, both do
 * nothing.
 */
#include "core/cameras/VirtualCameraStatic.h"

#include "core/cameras/CamerasManager.h"

namespace Cameras {

void VirtualCameraStatic::Activate()
{
    if (_virtualCamera) _virtualCamera->SetPriority(CamerasManager::ActiveCameraPriority);
}

void VirtualCameraStatic::DeActivate()
{
    if (_virtualCamera) _virtualCamera->SetPriority(CamerasManager::InActiveCameraPriority);
}

} // namespace Cameras
