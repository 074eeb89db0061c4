#pragma once
// A camera pose and lens the camera brain may take over. Its position comes from the dolly
// path (when it rides one), else from the follow target plus the follow offset, else from its
// own transform; its rotation looks straight at the look-at target when there is one, else is
// its own. The computed pose is written back to its transform. Raising the priority or
// enabling the camera makes it the most recent, which wins ties.
#include "engine/core/Component.h"
#include "engine/cameras/CameraPath.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace Engine {




struct LensSettings {
    float FieldOfView = 60.0f; // vertical, degrees
    float NearClipPlane = 0.3f;
    float FarClipPlane = 1000.0f;
};

struct CameraState {
    Vector3 Position;
    Quaternion Rotation = Quaternion::identity();
    LensSettings Lens;
};

// The tracked-dolly body: where on its path the camera sits.
class TrackedDolly {
public:
    CameraPath* path() const;
    void SetPath(CameraPath* path);
    float pathPosition() const { return _pathPosition; }
    void SetPathPosition(float normalized) { _pathPosition = normalized; }

private:
    Ref<CameraPath> _path;
    float _pathPosition = 0.0f;
};

class VirtualCamera : public Component {
public:
    int priority() const { return _priority; }
    void SetPriority(int priority);

    LensSettings lens;

    Transform* follow() const { return _follow.get(); }
    void SetFollow(Transform* target) { _follow = target; }
    Vector3 followOffset() const { return _followOffset; }
    void SetFollowOffset(Vector3 offset) { _followOffset = offset; }
    Transform* lookAt() const { return _lookAt.get(); }
    void SetLookAt(Transform* target) { _lookAt = target; }

    // The dolly body; rides a path only once one is set.
    TrackedDolly& dolly() { return _dolly; }
    const TrackedDolly& dolly() const { return _dolly; }

    // Blend time when this camera goes live; negative: the brain's default.
    float blendIn() const { return _blendIn; }
    void SetBlendIn(float seconds) { _blendIn = seconds; }

    // The pose and lens now (also moves the transform there).
    CameraState UpdateState();
    // Order of the last priority change or enabling; higher is more recent.
    unsigned long long activationStamp() const { return _stamp; }

    void OnEnable() override;

private:
    int _priority = 10;
    Ref<Transform> _follow;
    Vector3 _followOffset{0.0f, 0.0f, 0.0f};
    Ref<Transform> _lookAt;
    TrackedDolly _dolly;
    float _blendIn = -1.0f;
    unsigned long long _stamp = 0;
};

} // namespace Engine
