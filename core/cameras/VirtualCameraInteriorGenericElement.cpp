/*
 * Swaps one current camera for another by priority.
 */
#include "core/cameras/VirtualCameraInteriorGenericElement.h"

#include "core/cameras/CamerasManager.h"

namespace Cameras {

void VirtualCameraInteriorGenericElement::SetCamera(Engine::VirtualCamera* camera)
{
    // Lowering comes first, so passing the camera already shown still ends with it raised.
    if (_current) _current->SetPriority(CamerasManager::InActiveCameraPriority);
    _current = camera;
    if (_current) _current->SetPriority(CamerasManager::ActiveCameraPriority);
}

} // namespace Cameras
