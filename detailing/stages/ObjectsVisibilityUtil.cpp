/*
 * Answers visibility questions in two steps: a cheap test of the target's box against the camera's
 * frustum, then physics rays that must hit the target itself before anything else. The public
 * queries first fill the shared _planes from their camera, and IsObjectVisible relies on that
 * having been done. A target thus counts as visible once a single ray reaches it.
 */
#include "detailing/stages/ObjectsVisibilityUtil.h"

#include "core/ravkit/utils/TransformUtils.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"

namespace Detailing::Utils {

// Holds the planes of the latest query only; each public query that computes planes replaces them
// before testing.
Engine::Frustum::Planes ObjectsVisibilityUtil::_planes;

namespace {

Engine::Vector3 DirectionTo(const Engine::Vector3& from, const Engine::Vector3& to)
{
    // Points closer than 1e-5 have no usable direction, so zero is returned instead of dividing by
    // a tiny length. RayMeets takes that zero as a miss.
    const Engine::Vector3 d = to - from;
    return d.magnitude() <= 1e-5f ? Engine::Vector3::zero() : d.normalized();
}

} // namespace

bool ObjectsVisibilityUtil::RayMeets(const Engine::Vector3& from, const Engine::Vector3& toward,
                                     const Engine::Transform& target, int layerMask, Engine::Vector3& hitPoint)
{
    Engine::RaycastHit hit;
    const Engine::Vector3 direction = DirectionTo(from, toward);
    if (direction == Engine::Vector3::zero())
        return false;
    // The first collider hit must belong to exactly this transform, so a hit on another object,
    // even a child of the target, counts as blocked. Targets farther than RayLength are missed
    // too.
    if (!Engine::Physics::Raycast(from, direction, hit, RayLength, layerMask) || hit.transform != &target)
        return false;
    // Written on success only, so a failed ray leaves the caller's point untouched.
    hitPoint = hit.point;
    return true;
}

// Precondition: _planes already describes the camera that stands at cameraPosition.
bool ObjectsVisibilityUtil::IsObjectVisible(const Engine::Vector3& cameraPosition, const Engine::Transform& target,
                                            int layerMask, bool extraRays, Engine::Vector3& hitPoint)
{
    hitPoint = Engine::Vector3::zero();
    const Engine::Bounds bounds = Ravkit::Modules::Utils::TransformUtils::GetBounds(target);
    if (!Engine::Frustum::TestPlanesAABB(_planes, bounds))
        return false;
    // The ray to the centre goes first, since it often settles the question without the corner
    // rays.
    if (RayMeets(cameraPosition, bounds.center, target, layerMask, hitPoint))
        return true;
    if (!extraRays)
        return false;
    const Engine::Vector3 c = bounds.center, e = bounds.extents;
    // The four upper corners of the box; they can still be seen when something low hides the
    // centre.
    const Engine::Vector3 corners[4] = {{c.x - e.x, c.y + e.y, c.z - e.z},
                                        {c.x + e.x, c.y + e.y, c.z - e.z},
                                        {c.x + e.x, c.y + e.y, c.z + e.z},
                                        {c.x - e.x, c.y + e.y, c.z + e.z}};
    // For a box centred on the origin with extents of 1, the corner (-1, 1, -1) moves 0.1 along
    // the diagonal to about (-0.94, 0.94, -0.94).
    for (const Engine::Vector3& corner : corners) {
        // A little inside the box, so the ray does not graze the target's edge.
        const Engine::Vector3 point = corner + DirectionTo(corner, c) * 0.1f;
        if (RayMeets(cameraPosition, point, target, layerMask, hitPoint))
            return true;
    }
    hitPoint = Engine::Vector3::zero();
    return false;
}

bool ObjectsVisibilityUtil::IsObjectVisibleByCamera(const Engine::Camera& camera, const Engine::Transform& target,
                                                    int layerMask)
{
    Engine::Vector3 ignored;
    return IsObjectVisibleByCamera(camera, target, layerMask, ignored);
}

bool ObjectsVisibilityUtil::IsObjectVisibleByCamera(const Engine::Camera& camera, const Engine::Transform& target,
                                                    int layerMask, Engine::Vector3& hitPoint)
{
    _planes = camera.CalculateFrustumPlanes();
    return IsObjectVisible(camera.transform()->position(), target, layerMask, true, hitPoint);
}

bool ObjectsVisibilityUtil::IsAnyObjectVisibleByCamera(const Engine::Camera& camera,
                                                       const std::vector<Engine::Transform*>& transforms, int layerMask)
{
    _planes = camera.CalculateFrustumPlanes();
    const Engine::Vector3 from = camera.transform()->position();
    for (Engine::Transform* transform : transforms) {
        if (transform == nullptr)
            continue;
        // Here a small box around the position stands for the object, so its real bounds and
        // corners play no part. An object whose pivot is out of view or covered is passed over,
        // even if another part shows.
        const Engine::Bounds point(transform->position(), Engine::Vector3(0.1f, 0.1f, 0.1f));
        Engine::Vector3 hitPoint;
        if (Engine::Frustum::TestPlanesAABB(_planes, point) && RayMeets(from, transform->position(), *transform, layerMask, hitPoint))
            return true;
    }
    return false;
}

bool ObjectsVisibilityUtil::IsAnyObjectVisibleByCamera(const Engine::VirtualCamera& camera,
                                                       const std::vector<Engine::Transform*>& transforms, int layerMask)
{
    const Engine::Camera* main = Engine::Camera::main();
    // The aspect ratio comes from the main camera; without one, a square view is assumed.
    const float aspect = main ? main->aspect() : 1.0f;
    const Engine::Vector3 position = camera.transform()->position();
    const Engine::Matrix4x4 projection =
        Engine::Matrix4x4::Perspective(camera.lens.FieldOfView, aspect, camera.lens.NearClipPlane, camera.lens.FarClipPlane);
    // Our depth runs forward, never reversed: the view is the pose's plain inverse.
    const Engine::Matrix4x4 view =
        Engine::Matrix4x4::TRS(position, camera.transform()->rotation(), Engine::Vector3::one()).inverse();
    // The product applies the view first and the projection second, taking world points to clip
    // space. The view was built with unit scale, so scaling on the camera's transform cannot
    // distort the planes.
    _planes = Engine::Frustum::CalculatePlanes(projection * view);
    for (Engine::Transform* transform : transforms) {
        Engine::Vector3 hitPoint;
        if (transform != nullptr && IsObjectVisible(position, *transform, layerMask, true, hitPoint))
            return true;
    }
    return false;
}

} // namespace Detailing::Utils
