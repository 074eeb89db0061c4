/*
 * Raises one given camera at a time and remembers it, so that the next call or DeActivate can
 * lower it.
 */
#include "core/cameras/VirtualCameraInteriorVacuum.h"

#include "core/cameras/CamerasManager.h"
#include "engine/core/Log.h"

namespace Cameras {

void VirtualCameraInteriorVacuum::SetCamera(Engine::VirtualCamera* camera)
{
    if (_virtualCamera) _virtualCamera->SetPriority(CamerasManager::InActiveCameraPriority);
    // The old camera is already lowered here, so a null argument leaves it remembered but not
    // shown.
    if (!camera) {
        Engine::Log::Error("The vacuum view needs a camera", name());
        return;
    }
    _virtualCamera = camera;
    _virtualCamera->SetPriority(CamerasManager::ActiveCameraPriority);
}

void VirtualCameraInteriorVacuum::DeActivate()
{
    if (_virtualCamera) _virtualCamera->SetPriority(CamerasManager::InActiveCameraPriority);
}

} // namespace Cameras
