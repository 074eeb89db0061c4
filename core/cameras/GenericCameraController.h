/*
 * Joins a virtual camera, which receives the priority and clip planes, to the component's own
 * transform, which receives the pose.
 */
#pragma once
// A placed camera that takes its pose from GenericCameraSettings.
#include "core/cameras/AVirtualCameraController.h"
#include "core/cameras/GenericCameraSettings.h"
#include "engine/cameras/VirtualCamera.h"

namespace Cameras {

class GenericCameraController : public AVirtualCameraController {
public:
    void SetVirtualCamera(Engine::VirtualCamera* camera) { _virtualCamera = camera; }
    Engine::VirtualCamera* virtualCamera() const { return _virtualCamera.get(); }

    void Awake() override;
    void Activate() override;
    void DeActivate() override;
    void Apply(const GenericCameraSettings& settings);

private:
    // May stay null: activation then does nothing and Apply sets only the pose.
    Engine::Ref<Engine::VirtualCamera> _virtualCamera;
    Engine::Ref<Engine::Transform> _transform;
};

} // namespace Cameras
