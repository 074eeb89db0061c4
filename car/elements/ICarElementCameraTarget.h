#pragma once
// What the detailing camera frames on an element.
#include "engine/core/Vector3.h"

namespace Engine {
class MeshRenderer;
class Transform;
} // namespace Engine

namespace Cars::CarElements {

class ICarElementCameraTarget {
public:
    virtual ~ICarElementCameraTarget() = default;
    virtual Engine::Transform* Transform() const = 0;
    // None for an element framed by its position alone.
    virtual Engine::MeshRenderer* MeshRenderer() const = 0;
    // Camera position offset, in the element's rotation.
    virtual Engine::Vector3 CameraOffset() const = 0;
    // Added to the framed point, in the element's rotation.
    virtual Engine::Vector3 CenterOffset() const = 0;
    virtual float CameraRollAngle() const = 0;
    virtual Engine::Vector3 GetWorldCenter() const = 0;
};

} // namespace Cars::CarElements
