#pragma once
#include "engine/core/Vector3.h"
#include "engine/render/Frustum.h"

namespace Engine {
class Camera;
} // namespace Engine

namespace Utils {

class CameraUtils {
public:
    static constexpr float PointBoxSize = 0.1f;
    // Whether a small box (0.1 on each side) around the point is at least partly in view.
    // One plane array serves every call: main thread only.
    static bool IsInFrustum(const Engine::Camera& camera, Engine::Vector3 point);

private:
    static Engine::Frustum::Planes& Planes();
};

} // namespace Utils
