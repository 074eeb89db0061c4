/*
 * Decides whether a point is in a camera's view by testing a small box around it against the
 * camera's frustum planes.
 */
#include "core/utils/CameraUtils.h"

#include "engine/core/Bounds.h"
#include "engine/render/Camera.h"

namespace Utils {

Engine::Frustum::Planes& CameraUtils::Planes()
{
    static Engine::Frustum::Planes planes{};
    return planes;
}

bool CameraUtils::IsInFrustum(const Engine::Camera& camera, Engine::Vector3 point)
{
    Engine::Frustum::Planes& planes = Planes();
    // Each call overwrites the shared array, so it holds the planes of the latest camera tested.
    planes = camera.CalculateFrustumPlanes();
    const Engine::Vector3 size(PointBoxSize, PointBoxSize, PointBoxSize);
    return Engine::Frustum::TestPlanesAABB(planes, Engine::Bounds(point, size));
}

} // namespace Utils
