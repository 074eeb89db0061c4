/*
 * Casts from the pointer into the interior, eases the nozzle toward the hit and lets the target
 * dirt react to where the nozzle really is. The stages depend on each other: without a hit nothing
 * moves, and without a nozzle or a target nothing is taken. The range comes from the tool's stats
 * at initialisation, while the target may be changed at any time through SetTarget.
 */
#include "detailing/tools/InteriorParticlesVacuum.h"

#include "car/elements/CarInteriorDirtParticles.h"
#include "core/AppConstants.h"
#include "core/input/InputManager.h"
#include "detailing/tools/InteriorToolMotion.h"
#include "detailing/tools/ToolConstVibration.h"
#include "detailing/tools/ToolsSystem.h"
#include "detailing/tools/sfx/InteriorVacuumCleanerSFX.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Detailing::Tools {

void InteriorParticlesVacuum::Awake()
{
    // The shift turns the layer index into a mask with just that layer's bit set.
    _raycastSettings.LayerMask = 1 << Core::AppConstants::CarInteriorLayerIndex;
    _raycastSettings.CastMode = RaycastSettings::ECastMode::Both;
    _raycastSettings.SphereCastRadius = 0.1f;
    ADetailingTool::Awake();
}

Cars::CarElements::CarInteriorDirtParticles* InteriorParticlesVacuum::Target() const { return _target.get(); }

void InteriorParticlesVacuum::SetTarget(Cars::CarElements::CarInteriorDirtParticles* target) { _target = target; }

void InteriorParticlesVacuum::InitilizeTool()
{
    ADetailingTool::InitilizeTool();
    // Without a tools system the range keeps the value it already has, 0.1 by default.
    if (Tools())
        _vacuumRange = Tools()->GetStat(EToolsSet::TrashRemovalSet, EToolStatType::Range);
}

void InteriorParticlesVacuum::OnUpdate()
{
    Engine::Ray ray;
    Engine::RaycastHit hit;
    // On a miss the nozzle stays where it was and the target is not touched, so only the vibration
    // needs stopping.
    if (!GetRaycastHit(ray, hit, _raycastSettings)) {
        if (_toolConstVibration)
            _toolConstVibration->SetRun(false);
        return;
    }
    if (_toolConstVibration)
        _toolConstVibration->SetRun(true);
    Engine::Transform* nozzle = ToolTransform();
    if (!nozzle)
        return;
    const Engine::Camera* camera = MainCamera();
    const Engine::Vector2 screen = Input()->ScreenPosition();
    const Engine::Vector3 viewport = camera->ScreenToViewportPoint(Engine::Vector3(screen.x, screen.y, 0.0f));
    // The base pose looks straight down with world forward as its up; the pointer's heading then
    // turns it about the vertical.
    const Engine::Quaternion target = InteriorToolMotion::HeadingRotation(
        {viewport.x, viewport.y}, Engine::Quaternion::LookRotation(Engine::Vector3::down(), Engine::Vector3::forward()));
    const float dt = Engine::Time::deltaTime();
    // The goal lies off the surface by the authored offset. With a factor of 8 and a 0.02 s frame,
    // the nozzle covers 16% of the remaining way.
    nozzle->SetPosition(InteriorToolMotion::Follow(nozzle->position(), hit.point + hit.normal * _offsetFromHit, FollowFactor, dt));
    nozzle->SetRotation(Engine::Quaternion::Slerp(nozzle->rotation(), target, FollowFactor * dt));
    if (!_target)
        return;
    // Suction is centred on the eased nozzle and not on the hit point, so dirt under a fast finger
    // is reached only once the nozzle catches up.
    const int taken = _target->HandleHit(nozzle->position(), _vacuumRange);
    if (taken > 0 && SuctionSFX)
        SuctionSFX->PlaySFX(nozzle->position());
}

} // namespace Detailing::Tools
