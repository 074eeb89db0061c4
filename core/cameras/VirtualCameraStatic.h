#pragma once
// One fixed virtual camera: the hub's garage view, a car slot's view, the seat view.
#include "core/cameras/AVirtualCameraController.h"
#include "engine/cameras/VirtualCamera.h"

namespace Cameras {

class VirtualCameraStatic : public AVirtualCameraController {
public:
    Engine::VirtualCamera* VirtualCamera() const { return _virtualCamera.get(); }
    void SetVirtualCamera(Engine::VirtualCamera* camera) { _virtualCamera = camera; }

    void Activate() override;
    void DeActivate() override;

private:
    Engine::Ref<Engine::VirtualCamera> _virtualCamera;
};

} // namespace Cameras
