#pragma once
// Shows the camera of the dirt place being vacuumed.
#include "core/cameras/AVirtualCameraController.h"
#include "engine/cameras/VirtualCamera.h"

namespace Cameras {

class VirtualCameraInteriorVacuum : public AVirtualCameraController {
public:
    void Activate() override {}
    // Lowers the remembered camera and keeps it remembered.
    void DeActivate() override;
    void SetCamera(Engine::VirtualCamera* camera);
    Engine::VirtualCamera* current() const { return _virtualCamera.get(); }

private:
    Engine::Ref<Engine::VirtualCamera> _virtualCamera;
};

} // namespace Cameras
