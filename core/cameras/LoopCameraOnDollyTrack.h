#pragma once
// Runs a dolly camera along its track from start to end in _loopDuration seconds, then jumps
// back to the start.
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Component.h"

namespace Cameras {

class LoopCameraOnDollyTrack : public Engine::Component {
public:
    void SetVirtualCamera(Engine::VirtualCamera* camera) { _virtualCamera = camera; }
    void SetLoopDuration(float seconds) { _loopDuration = seconds; }
    float timer() const { return _timer; }

    void Update() override;

private:
    Engine::Ref<Engine::VirtualCamera> _virtualCamera;
    float _loopDuration = 5.0f;
    float _timer = 0.0f;
};

} // namespace Cameras
