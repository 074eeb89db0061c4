#pragma once
// Whether a scene object can really be seen from a camera: inside its view frustum and not
// hidden behind other colliders of the layer mask. Every query overwrites one scratch set of
// frustum planes, so queries never interleave (main thread only).
#include "engine/core/Vector3.h"
#include "engine/render/Frustum.h"

#include <vector>

namespace Engine {
class Camera;
class Transform;
class VirtualCamera;
} // namespace Engine

namespace Detailing::Utils {

class ObjectsVisibilityUtil {
public:
    static constexpr float RayLength = 100.0f;

    static bool IsObjectVisibleByCamera(const Engine::Camera& camera, const Engine::Transform& target, int layerMask);
    // hitPoint: where the accepted ray met the target; zero when it is not visible.
    static bool IsObjectVisibleByCamera(const Engine::Camera& camera, const Engine::Transform& target, int layerMask,
                                        Engine::Vector3& hitPoint);
    // Some transform's position is in view and the ray toward it meets that transform.
    static bool IsAnyObjectVisibleByCamera(const Engine::Camera& camera, const std::vector<Engine::Transform*>& transforms,
                                           int layerMask);
    // Some transform passes the full object test from the virtual camera's lens and pose.
    static bool IsAnyObjectVisibleByCamera(const Engine::VirtualCamera& camera,
                                           const std::vector<Engine::Transform*>& transforms, int layerMask);

private:
    static bool IsObjectVisible(const Engine::Vector3& cameraPosition, const Engine::Transform& target, int layerMask,
                                bool extraRays, Engine::Vector3& hitPoint);
    static bool RayMeets(const Engine::Vector3& from, const Engine::Vector3& toward, const Engine::Transform& target,
                         int layerMask, Engine::Vector3& hitPoint);

    static Engine::Frustum::Planes _planes;
};

} // namespace Detailing::Utils
