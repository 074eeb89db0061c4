#pragma once
// The mats stage's view: one of its cameras, chosen at random.
#include "core/cameras/AVirtualCameraController.h"
#include "engine/cameras/VirtualCamera.h"

#include <vector>

namespace Cameras {

class VirtualCameraCleaningCarMats : public AVirtualCameraController {
public:
    void SetCameras(std::vector<Engine::Ref<Engine::VirtualCamera>> cameras) { _cameras = std::move(cameras); }
    const std::vector<Engine::Ref<Engine::VirtualCamera>>& cameras() const { return _cameras; }

    // The stage picks the view itself.
    void Activate() override {}
    void DeActivate() override;
    void SetRandomCamera();

private:
    std::vector<Engine::Ref<Engine::VirtualCamera>> _cameras;
};

} // namespace Cameras
