/*
 * Shows one randomly drawn camera of its list by lowering the whole list first and then raising
 * the pick.
 */
#include "core/cameras/VirtualCameraCleaningCarMats.h"

#include "core/cameras/CamerasManager.h"
#include "core/ravkit/utils/ListExtensions.h"

namespace Cameras {

void VirtualCameraCleaningCarMats::DeActivate()
{
    for (auto& camera : _cameras)
        if (camera) camera->SetPriority(CamerasManager::InActiveCameraPriority);
}

void VirtualCameraCleaningCarMats::SetRandomCamera()
{
    DeActivate();
    // The pick is null for an empty list or an empty entry, and then no camera of the list is
    // raised.
    Engine::Ref<Engine::VirtualCamera> chosen = Ravkit::Modules::Utils::ListExtensions::RandomItem(_cameras);
    if (chosen) chosen->SetPriority(CamerasManager::ActiveCameraPriority);
}

} // namespace Cameras
