/*
 * Computes a virtual camera's pose on demand and stamps it with a rising number that settles
 * priority ties. Stamps come from the world's brain system, so they are comparable between cameras
 * of one world.
 */
#include "engine/cameras/VirtualCamera.h"

#include "engine/cameras/CameraBrainSystem.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Engine {

CameraPath* TrackedDolly::path() const { return _path.get(); }
void TrackedDolly::SetPath(CameraPath* path) { _path = path; }

void VirtualCamera::SetPriority(int priority)
{
    // Any call takes a new stamp, even one that leaves the priority unchanged.
    _priority = priority;
    if (World* w = world())
        _stamp = CameraBrainSystem::Of(*w).NextStamp();
}

void VirtualCamera::OnEnable()
{
    if (World* w = world())
        _stamp = CameraBrainSystem::Of(*w).NextStamp();
}

CameraState VirtualCamera::UpdateState()
{
    CameraState state;
    state.Lens = lens;
    Transform* own = transform();
    Vector3 position = own->position();
    if (CameraPath* path = _dolly.path())
        position = path->EvaluatePosition(_dolly.pathPosition());
    else if (Transform* target = _follow.get())
        position = target->position() + _followOffset;
    Quaternion rotation = own->rotation();
    if (Transform* target = _lookAt.get()) {
        // Aims from the newly chosen position, not from where the transform still stands.
        const Vector3 toTarget = target->position() - position;
        // Closer than about 1e-5 units there is no usable direction, so the current rotation is
        // kept.
        if (toTarget.sqrMagnitude() > 1e-10f)
            rotation = Quaternion::LookRotation(toTarget, Vector3::up());
    }
    own->SetPositionAndRotation(position, rotation);
    state.Position = position;
    state.Rotation = rotation;
    return state;
}

} // namespace Engine
