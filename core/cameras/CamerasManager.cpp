/*
 * Collects the controllers below it in Awake and keeps a list of those it has activated. Both
 * forms of ActivateCamera run DeActivateAll first and then ActivateFound, which records the new
 * controller so that the next switch can turn it off.
 */
#include "core/cameras/CamerasManager.h"

#include "engine/core/GameObject.h"

namespace Cameras {

void CamerasManager::Awake()
{
    for (AVirtualCameraController* controller : GetComponentsInChildren<AVirtualCameraController>(false))
        _cameras.emplace_back(controller);
}

void CamerasManager::ActivateCamera(AVirtualCameraController* controller)
{
    // Runs before the null check, so passing null still turns the previous view off.
    DeActivateAll();
    if (!controller) {
        Engine::Log::Error("Activating camera: none given", name());
        return;
    }
    ActivateFound(*controller);
}

void CamerasManager::ActivateFound(AVirtualCameraController& controller)
{
    Engine::Log::Info("Activating camera: " + controller.name(), controller.name());
    controller.Activate();
    _activatedCameras.emplace_back(&controller);
}

void CamerasManager::DeActivateAll()
{
    // Taken first: a controller may activate another while it deactivates.
    const auto activated = std::move(_activatedCameras);
    // Emptied before the loop, so an activation made during it is recorded and kept for the next
    // call.
    _activatedCameras.clear();
    for (const auto& controller : activated)
        if (controller)
            controller->DeActivate();
}

AVirtualCameraController* CamerasManager::activeController() const
{
    return _activatedCameras.empty() ? nullptr : _activatedCameras.back().get();
}

} // namespace Cameras
