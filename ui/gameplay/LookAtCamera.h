#pragma once
// The photo-mode orbit camera: turns around a centre by yaw and pitch within limits, zooms
// by its distance and moves its centre up and down within a box.
#include "core/cameras/AVirtualCameraController.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Vector3.h"

namespace UI {

class LookAtCamera : public Cameras::AVirtualCameraController {
public:
    struct Limits {
        float MinPitch = 5.0f;
        float MaxPitch = 60.0f;
        float MinDistance = 3.0f;
        float MaxDistance = 9.0f;
        float MinHeight = 0.3f; // of the orbit centre above the object's own position
        float MaxHeight = 1.5f;
    };

    void SetVirtualCamera(Engine::VirtualCamera* camera) { _virtualCamera = camera; }
    Engine::VirtualCamera* virtualCamera() const { return _virtualCamera.get(); }
    void SetLimits(Limits limits) { _limits = limits; }
    void SetSensitivity(float degreesPerUnit) { _sensitivity = degreesPerUnit; }
    void SetOrbit(float yaw, float pitch, float distance, float height);

    void Activate() override;
    void DeActivate() override;
    void LateUpdate() override;

    void Rotate(float x, float y);
    void Zoom(float delta);
    void MoveVertical(float delta);

    float yaw() const { return _yaw; }
    float pitch() const { return _pitch; }
    float distance() const { return _distance; }
    float height() const { return _height; }

private:
    void ApplyLimits();
    void PlaceCamera();

    Engine::Ref<Engine::VirtualCamera> _virtualCamera;
    Limits _limits;
    float _sensitivity = 0.2f;
    float _yaw = 0.0f;
    float _pitch = 15.0f;
    float _distance = 5.5f;
    float _height = 0.7f;
};

} // namespace UI
