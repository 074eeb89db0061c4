#pragma once
// Where a placed camera sits and looks, relative to a reference object (a car part slot).
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace Cameras {

struct GenericCameraSettings {
    Engine::Vector3 Offset = Engine::Vector3::zero();       // camera position, local to LookAt
    Engine::Vector3 LookAtOffset = Engine::Vector3::zero(); // point looked at, local to LookAt
    float ZNear = 0.1f;
    float ZFar = 1000.0f;
    Engine::Ref<Engine::Transform> LookAt;

    // Without a reference object the local points are taken as world points.
    Engine::Vector3 GetCameraPosition() const { return LookAt ? LookAt->TransformPoint(Offset) : Offset; }
    Engine::Vector3 GetLookAtPosition() const { return LookAt ? LookAt->TransformPoint(LookAtOffset) : LookAtOffset; }
    // Editor drawing hook: nothing at run time.
    void DrawGizmos() const {}
};

} // namespace Cameras
