/*
 * Keeps a list of controllers parallel to the rig's cameras, so that a step can restore the view
 * being left before the base class moves on. The shown camera is found by its priority, not by the
 * rig's index.
 */
#include "core/cameras/VirtualCameraDetailing.h"

#include "engine/core/GameObject.h"

namespace Cameras {

void VirtualCameraDetailing::SetCameras(CameraList cameras)
{
    // The base stores the list first, because the loop below reads it back through Cameras().
    VirtualCameraMultipleCameras::SetCameras(std::move(cameras));
    _detailingCameras.clear();
    // A null camera still gets an entry, which keeps index i the same in both lists.
    for (const auto& camera : Cameras())
        _detailingCameras.emplace_back(camera ? camera->GetComponent<DetailingCameraController>() : nullptr);
}

DetailingCameraController* VirtualCameraDetailing::GetCurrent() const
{
    for (size_t i = 0; i < Cameras().size(); ++i) {
        Engine::VirtualCamera* camera = Cameras()[i].get();
        if (camera && camera->priority() > 999)
            return i < _detailingCameras.size() ? _detailingCameras[i].get() : nullptr;
    }
    return nullptr;
}

void VirtualCameraDetailing::RestoreCurrent()
{
    if (DetailingCameraController* current = GetCurrent()) current->Restore();
}

void VirtualCameraDetailing::Next()
{
    // Must come before the step: afterwards GetCurrent would look for the camera just raised.
    RestoreCurrent();
    VirtualCameraMultipleCameras::Next();
}

void VirtualCameraDetailing::Previous()
{
    RestoreCurrent();
    VirtualCameraMultipleCameras::Previous();
}

} // namespace Cameras
