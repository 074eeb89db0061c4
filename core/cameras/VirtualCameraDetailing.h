#pragma once
// An exterior rig whose cameras carry a DetailingCameraController; the view being left snaps
// back to its authored pose.
#include "core/cameras/DetailingCameraController.h"
#include "core/cameras/VirtualCameraMultipleCameras.h"

namespace Cameras {

class VirtualCameraDetailing : public VirtualCameraMultipleCameras {
public:
    void Next() override;
    void Previous() override;
    void SetCameras(CameraList cameras) override;
    // The controller of the first camera with priority above 999, null when none is shown.
    DetailingCameraController* GetCurrent() const;

private:
    void RestoreCurrent();

    std::vector<Engine::Ref<DetailingCameraController>> _detailingCameras;
};

} // namespace Cameras
