#pragma once
// A rig of fixed views that the player steps through with previous and next. Exactly the
// camera at CurrentCameraIndex has priority 1000; -1 for the index means none is shown.
#include "core/cameras/AVirtualCameraController.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/events/Event.h"

#include <vector>

namespace Cameras {

class VirtualCameraMultipleCameras : public AVirtualCameraController {
public:
    using CameraList = std::vector<Engine::Ref<Engine::VirtualCamera>>;

    // The authored views, given to SetCameras when the component is created.
    void SetAuthoredCameras(CameraList cameras) { _virtualCameras = std::move(cameras); }

    void Awake() override;
    // Clears the change listeners and shows camera 0: subscribe after activating.
    void Activate() override;
    void DeActivate() override;

    virtual void SetCurrentCamera(int index);
    virtual void SetCurrentCamera(Engine::VirtualCamera* camera);
    virtual void Next();
    virtual void Previous();
    virtual Engine::VirtualCamera* GetPreviousCamera() const;
    virtual Engine::VirtualCamera* GetNextCamera() const;
    virtual Engine::VirtualCamera* GetCurrentCamera() const;
    virtual void SetCameras(CameraList cameras);
    virtual void SetRandom();

    const CameraList& Cameras() const { return _virtualCameras; }
    int CurrentCameraIndex() const { return _currentCameraIndex; }

    // Raised with the camera that became current, right after its priority was raised.
    Engine::EventSink<Engine::VirtualCamera*> OnCameraChanged() { return _onCameraChanged; }

protected:
    int Count() const { return static_cast<int>(_virtualCameras.size()); }
    Engine::VirtualCamera* At(int index) const;
    void SetIndexAndRefresh(int index);

private:
    void Refresh();

    CameraList _virtualCameras;
    int _currentCameraIndex = -1;
    Engine::Event<Engine::VirtualCamera*> _onCameraChanged;
};

} // namespace Cameras
