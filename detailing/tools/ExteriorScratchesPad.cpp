/*
 * Drives a polishing machine that follows the surface under the pointer and wears down its target
 * scratch. Initialization reads the speed stat and parks the machine beside the camera; after that
 * each update casts a ray, and a hit moves the machine, speeds up its head and, if the pointer
 * moved, passes an amount to the target. A miss leaves the machine where it was, with its head
 * turning slowly.
 */
#include "detailing/tools/ExteriorScratchesPad.h"

#include "car/elements/CarPaintScratch.h"
#include "detailing/tools/InteriorToolMotion.h"
#include "detailing/tools/ToolConstVibration.h"
#include "detailing/tools/ToolsSystem.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Detailing::Tools {

using Engine::Vector3;

void ExteriorScratchesPad::Awake()
{
    _raycastSettings.LayerMask = -1;
    _raycastSettings.CastMode = RaycastSettings::ECastMode::Both;
    _raycastSettings.SphereCastRadius = 0.1f;
    ADetailingTool::Awake();
}

// No skin to load: the pad is its own model.
void ExteriorScratchesPad::InitilizeTool()
{
    // Without a tools system the speed is a neutral 1, so the removal rate is RemovePerSecond
    // unchanged.
    _toolSpeed = Tools() ? Tools()->GetStat(EToolsSet::PolishingSet, EToolStatType::Speed) : 1.0f;
    _rotatingSpeed = _minRotatingSpeed;
    Park();
}

// The offset is measured along the camera's own axes, so the parked machine keeps its place in
// view whichever way the camera faces.
void ExteriorScratchesPad::Park()
{
    Engine::Camera* camera = MainCamera();
    if (!camera || !_polisher)
        return;
    const Engine::Transform* cam = camera->transform();
    const Vector3 offset = _toolSettings.InitialOffsetFromCamera;
    _polisher->SetPosition(cam->position() + cam->right() * offset.x + cam->up() * offset.y + cam->forward() * offset.z);
    _polisher->SetRotation(Engine::Quaternion::LookRotation(cam->forward(), cam->up()));
}

void ExteriorScratchesPad::FollowHit(const Engine::RaycastHit& hit, float dt)
{
    if (!_polisher)
        return;
    _polisher->SetPosition(InteriorToolMotion::Follow(_polisher->position(), hit.point + hit.normal * _offsetFromHit, FollowFactor, dt));
    const Vector3 forward = InteriorToolMotion::Follow(_polisher->forward(), -hit.normal, FollowFactor, dt);
    // Blending two opposite directions can give almost zero, which is no direction to look along;
    // the old rotation is then kept.
    if (forward.sqrMagnitude() > 1e-8f)
        _polisher->SetRotation(Engine::Quaternion::LookRotation(forward, _polisher->up()));
}

void ExteriorScratchesPad::OnUpdate()
{
    const float dt = Engine::Time::deltaTime();
    Engine::Ray ray;
    Engine::RaycastHit hit;
    if (GetRaycastHit(ray, hit, _raycastSettings)) {
        FollowHit(hit, dt);
        _rotatingSpeed = _maxRotatingSpeed;
        if (_toolVibration)
            _toolVibration->SetRun(true);
        // At a speed of 1, a 0.02 s frame passes 0.02 * 0.5 = 0.01 to the scratch.
        const Vector3 now = MainCamera() && Input() ? PointerMovement::ViewportPosition(*MainCamera(), *Input()) : Vector3();
        // A pad held still polishes nothing.
        if (Target && _movement.Moved(now))
            Target->HandleHitPad(hit.point, dt * RemovePerSecond * _toolSpeed);
        _movement.Keep(now);
    } else {
        _rotatingSpeed = _minRotatingSpeed;
        if (_toolVibration)
            _toolVibration->SetRun(false);
    }
    // Runs on a hit or a miss. At 220 turns per minute the head turns 220 * -6 = -1320 degrees a
    // second, or -26.4 in a 0.02 s frame.
    if (_polisherEnd)
        _polisherEnd->Rotate(Vector3(0.0f, 0.0f, _rotatingSpeed * dt * DegreesPerTurnPerMinute));
}

} // namespace Detailing::Tools
