/*
 * Moves a tool's model to a point set back from the surface. SetTransform works out the target,
 * cancels the movement in progress, then jumps, starts tweens or stores the target for Update to
 * approach. Tweens and the per-frame blend would both write the same transform, so StopMoving ends
 * both before a new move begins.
 */
#include "detailing/tools/ADetailingToolVisuals.h"

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace Detailing::Tools {

using Engine::Quaternion;
using Engine::Vector3;

void ADetailingToolVisuals::Awake() { _transform = transform(); }

void ADetailingToolVisuals::StopMoving()
{
    Engine::Tweens::Kill(_transform);
    _isLerping = false;
}

void ADetailingToolVisuals::Jump(Vector3 target, Vector3 forward)
{
    _transform->SetPosition(target);
    _transform->SetForward(forward);
}

void ADetailingToolVisuals::SetTransform(Vector3 position, Vector3 forward, ESetPosMode setPosMode,
                                         std::function<void()> callback)
{
    // Covers a call that comes before Awake has cached the transform.
    if (!_transform) _transform = transform();
    // With distance 0.1, position (0, 0, 5) and forward (0, 0, 1) the model goes to (0, 0, 4.9).
    const Vector3 target = position - forward * _distanceFromHit;
    StopMoving();
    // Overrides the requested mode for one call, and drops the callback even for a Tween.
    if (_forceTeleportNextFrame) {
        _forceTeleportNextFrame = false;
        Jump(target, forward);
        return;
    }
    switch (setPosMode) {
    case ESetPosMode::Tween: {
        Engine::ValueTween<Vector3>& move = Engine::Tweens::Move(_transform, target, MoveDuration);
        if (callback) move.OnComplete(std::move(callback));
        Engine::Tweens::Rotate(_transform, Quaternion::LookRotation(forward), MoveDuration);
        return;
    }
    case ESetPosMode::Lerp:
        _targetPos = target;
        _targetRot = Quaternion::LookRotation(forward);
        _isLerping = true;
        return;
    case ESetPosMode::Teleport: Jump(target, forward); return;
    }
}

void ADetailingToolVisuals::Update()
{
    if (!_isLerping) return;
    const float dt = Engine::Time::deltaTime();
    const Vector3 current = _transform->position();
    // A frame of 0.02 s covers 0.16 of the gap; from 0.125 s up the clamp lands on the target
    // instead of passing it.
    _transform->SetPosition(current + (_targetPos - current) * Engine::Mathf::Clamp01(dt * 8.0f));
    _transform->SetLocalRotation(Quaternion::Lerp(_transform->localRotation(), _targetRot, dt * 4.5f));
}

} // namespace Detailing::Tools
