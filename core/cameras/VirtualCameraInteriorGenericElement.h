#pragma once
// Shows the current interior element's own camera.
#include "core/cameras/AVirtualCameraController.h"
#include "engine/cameras/VirtualCamera.h"

namespace Cameras {

class VirtualCameraInteriorGenericElement : public AVirtualCameraController {
public:
    void Activate() override {}
    void DeActivate() override { SetCamera(nullptr); }
    // The camera shown before is lowered; a null camera shows none.
    void SetCamera(Engine::VirtualCamera* camera);
    Engine::VirtualCamera* current() const { return _current.get(); }

private:
    Engine::Ref<Engine::VirtualCamera> _current;
};

} // namespace Cameras
