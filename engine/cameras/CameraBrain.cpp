/*
 * Each step picks the live virtual camera, asks it for its pose and lens, and writes these, or a
 * blend towards them, onto the brain's own object. The object's transform and Camera are
 * themselves the blend's starting record: they are sampled when the live camera changes, before
 * anything new is applied.
 */
#include "engine/cameras/CameraBrain.h"

#include "engine/cameras/CameraBrainSystem.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneQuery.h"

namespace Engine {
namespace {

// Smoothstep: the slope is zero at both ends, so a blend starts and stops gently. At t = 0.25 the
// weight is 0.0625 * 2.5 = 0.15625.
float EaseInOut(float t)
{
    return t * t * (3.0f - 2.0f * t);
}

CameraState Blend(const CameraState& a, const CameraState& b, float t)
{
    CameraState out;
    out.Position = Vector3::LerpUnclamped(a.Position, b.Position, t);
    out.Rotation = Quaternion::Slerp(a.Rotation, b.Rotation, t);
    out.Lens.FieldOfView = Mathf::Lerp(a.Lens.FieldOfView, b.Lens.FieldOfView, t);
    out.Lens.NearClipPlane = Mathf::Lerp(a.Lens.NearClipPlane, b.Lens.NearClipPlane, t);
    out.Lens.FarClipPlane = Mathf::Lerp(a.Lens.FarClipPlane, b.Lens.FarClipPlane, t);
    return out;
}

} // namespace

void CameraBrain::Awake()
{
    // Called only for its side effect: it creates the system that will call ManualUpdate.
    if (World* w = world())
        CameraBrainSystem::Of(*w);
}

VirtualCamera* CameraBrain::ChooseLive(World& world)
{
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : FindEnabledComponents<VirtualCamera>(world)) {
        if (camera->priority() < 0)
            continue;
        if (best == nullptr || camera->priority() > best->priority() ||
            (camera->priority() == best->priority() && camera->activationStamp() > best->activationStamp()))
            best = camera;
    }
    return best;
}

CameraState CameraBrain::CurrentOutput() const
{
    // Without a Camera component the lens keeps the LensSettings defaults.
    CameraState state;
    state.Position = transform()->position();
    state.Rotation = transform()->rotation();
    if (auto* camera = GetComponent<Camera>()) {
        state.Lens.FieldOfView = camera->fieldOfView();
        state.Lens.NearClipPlane = camera->nearClipPlane();
        state.Lens.FarClipPlane = camera->farClipPlane();
    }
    return state;
}

void CameraBrain::Apply(const CameraState& state)
{
    transform()->SetPositionAndRotation(state.Position, state.Rotation);
    if (auto* camera = GetComponent<Camera>()) {
        camera->SetFieldOfView(state.Lens.FieldOfView);
        camera->SetNearClipPlane(state.Lens.NearClipPlane);
        camera->SetFarClipPlane(state.Lens.FarClipPlane);
    }
}

void CameraBrain::ManualUpdate(float deltaTime)
{
    World* w = world();
    if (w == nullptr)
        return;
    VirtualCamera* live = ChooseLive(*w);
    if (live != _live.get()) {
        // Read before _live is overwritten. With no previous camera there is nothing to blend
        // from, so the new one is cut to.
        const bool hadLive = _live.get() != nullptr;
        _live = live;
        if (live == nullptr) {
            _blending = false; // nothing live: stay where we are
            return;
        }
        // Zero is a valid blend-in and means a cut; only a negative value falls back to the
        // default.
        const float duration = live->blendIn() >= 0.0f ? live->blendIn() : _defaultBlend;
        _blending = hadLive && duration > 0.0f;
        if (_blending) {
            _blendFrom = CurrentOutput();
            _blendTime = 0.0f;
            _blendDuration = duration;
        }
    } else if (_blending) {
        _blendTime += deltaTime;
    }
    if (live == nullptr)
        return;
    const CameraState target = live->UpdateState();
    if (!_blending) {
        Apply(target);
        return;
    }
    // _blending is set only for a duration above zero, so this never divides by zero. The target
    // is recomputed each step, so a blend follows a moving camera.
    const float t = Mathf::Clamp01(_blendTime / _blendDuration);
    Apply(Blend(_blendFrom, target, EaseInOut(t)));
    if (t >= 1.0f)
        _blending = false;
}

} // namespace Engine
