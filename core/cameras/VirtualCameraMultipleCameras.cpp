/*
 * Keeps a list of cameras and the index of the one shown. Changes of view go through
 * SetIndexAndRefresh, which stores the index, then sets the priority of each non-null camera and
 * tells the listeners about the current one. Stepping wraps at both ends, and an index outside the
 * list lowers them all.
 */
#include "core/cameras/VirtualCameraMultipleCameras.h"

#include "core/cameras/CamerasManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Cameras {

// SetCameras is virtual, so a derived rig fills its own lists here too. The argument is a copy,
// which lets it be moved back into the same member.
void VirtualCameraMultipleCameras::Awake() { SetCameras(_virtualCameras); }

void VirtualCameraMultipleCameras::Activate()
{
    _onCameraChanged.Clear();
    SetIndexAndRefresh(0);
}

// No camera has index -1, so the refresh lowers them all and raises no event.
void VirtualCameraMultipleCameras::DeActivate() { SetIndexAndRefresh(-1); }

void VirtualCameraMultipleCameras::SetCameras(CameraList cameras)
{
    _virtualCameras = std::move(cameras);
    SetIndexAndRefresh(0);
}

void VirtualCameraMultipleCameras::SetCurrentCamera(int index)
{
    if (index < 0 || index >= Count()) {
        Engine::Log::Info("Index out of bounds! Ignoring.", name());
        return;
    }
    SetIndexAndRefresh(index);
}

void VirtualCameraMultipleCameras::SetCurrentCamera(Engine::VirtualCamera* camera)
{
    // A camera that is not in the list leaves -1, which the index overload logs and ignores.
    int index = -1;
    for (int i = 0; i < Count(); ++i)
        if (_virtualCameras[static_cast<size_t>(i)].get() == camera) {
            index = i;
            break;
        }
    SetCurrentCamera(index);
}

void VirtualCameraMultipleCameras::Next()
{
    if (Count() == 0) return;
    // With three cameras, index 2 wraps to 0; from -1 the step shows camera 0.
    SetIndexAndRefresh(_currentCameraIndex + 1 >= Count() ? 0 : _currentCameraIndex + 1);
}

void VirtualCameraMultipleCameras::Previous()
{
    if (Count() == 0) return;
    // With three cameras, index 0 wraps to 2, and so does -1.
    SetIndexAndRefresh(_currentCameraIndex - 1 < 0 ? Count() - 1 : _currentCameraIndex - 1);
}

Engine::VirtualCamera* VirtualCameraMultipleCameras::GetPreviousCamera() const
{
    if (Count() == 0) return nullptr;
    return At(_currentCameraIndex - 1 < 0 ? Count() - 1 : _currentCameraIndex - 1);
}

Engine::VirtualCamera* VirtualCameraMultipleCameras::GetNextCamera() const
{
    if (Count() == 0) return nullptr;
    return At(_currentCameraIndex + 1 >= Count() ? 0 : _currentCameraIndex + 1);
}

Engine::VirtualCamera* VirtualCameraMultipleCameras::GetCurrentCamera() const { return At(_currentCameraIndex); }

void VirtualCameraMultipleCameras::SetRandom()
{
    if (Count() == 0) return;
    // The upper end is excluded, so the highest draw is Count() - 1; the current camera may be
    // drawn again.
    SetIndexAndRefresh(Engine::Random::Range(0, Count()));
}

Engine::VirtualCamera* VirtualCameraMultipleCameras::At(int index) const
{
    return index >= 0 && index < Count() ? _virtualCameras[static_cast<size_t>(index)].get() : nullptr;
}

void VirtualCameraMultipleCameras::SetIndexAndRefresh(int index)
{
    _currentCameraIndex = index;
    Refresh();
}

void VirtualCameraMultipleCameras::Refresh()
{
    // A listener may swap the array: walk a copy.
    const CameraList cameras = _virtualCameras;
    // Priorities change in list order: on a step from 2 to 0 the listeners run before camera 2 is
    // lowered.
    for (int i = 0; i < static_cast<int>(cameras.size()); ++i) {
        Engine::VirtualCamera* camera = cameras[static_cast<size_t>(i)].get();
        // An empty slot keeps its index; when it is the current one, the others are lowered and no
        // event is raised.
        if (!camera) continue;
        if (i == _currentCameraIndex) {
            camera->SetPriority(CamerasManager::ActiveCameraPriority);
            _onCameraChanged.Invoke(camera);
        } else {
            camera->SetPriority(CamerasManager::InActiveCameraPriority);
        }
    }
}

} // namespace Cameras
