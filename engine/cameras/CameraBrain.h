#pragma once
// Drives the camera on its object from the live virtual camera: the highest priority among
// enabled virtual cameras with priority >= 0, a tie going to the most recently raised or
// enabled. A change of live camera blends position, rotation and lens over the new camera's
// blend-in (default 0.5 s, ease in and out) from wherever the camera is at that moment, so an
// interrupted blend carries on from the blended pose. The first live camera is cut to; with
// none live the camera keeps its pose.
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Component.h"

namespace Engine {

class CameraBrain : public Component {
public:
    float defaultBlend() const { return _defaultBlend; }
    void SetDefaultBlend(float seconds) { _defaultBlend = seconds; }

    VirtualCamera* activeVirtualCamera() const { return _live.get(); }
    bool IsBlending() const { return _blending; }

    // The camera that should be live in that world now.
    static VirtualCamera* ChooseLive(World& world);

    void Awake() override;
    // One step of the brain (the brain system calls it after LateUpdate).
    void ManualUpdate(float deltaTime);

private:
    CameraState CurrentOutput() const;
    void Apply(const CameraState& state);

    float _defaultBlend = 0.5f;
    Ref<VirtualCamera> _live;
    bool _blending = false;
    float _blendTime = 0.0f;
    float _blendDuration = 0.0f;
    CameraState _blendFrom;
};

} // namespace Engine
