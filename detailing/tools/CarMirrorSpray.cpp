/*
 * Answers a touch down by tweening the model to the aimed point, and wets the mirror only when the
 * move completes. OnUpdate settles at touch time whether the shot will wet, and the callbacks
 * given to TweenTo raise the position event and deliver the shot. They can run after the tool or
 * its target has changed, so they check both first.
 */
#include "detailing/tools/CarMirrorSpray.h"

#include "car/elements/ICarMirror.h"
#include "core/AppConstants.h"
#include "core/haptics/VibrationsManager.h"
#include "core/input/InputManager.h"
#include "detailing/tools/GlassToolAim.h"
#include "detailing/tools/ToolsSystem.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"

namespace Detailing::Tools {

void CarMirrorSpray::Inject(Engine::DiContainer& container)
{
    ADetailingTool::Inject(container);
    _vibrationsManager = container.TryResolve<Core::VibrationsManager>();
}

void CarMirrorSpray::SetTargetMirror(Cars::CarElements::ICarMirror* mirror)
{
    _targetMirror = mirror;
    _colliders = GlassToolAim::MirrorColliders(mirror);
}

void CarMirrorSpray::InitilizeTool()
{
    ADetailingTool::InitilizeTool();
    _toolSpeed = Tools() ? Tools()->GetStat(EToolsSet::GlassCleaningSet, EToolStatType::Speed) : 1.0f;
    if (ToolVisuals())
        ToolVisuals()->SetDistanceFromHit(_offsetFromHitPos);
}

void CarMirrorSpray::OnUpdate()
{
    if (!_targetMirror || !Input() || !Input()->IsTouchDown())
        return;
    Engine::Ray ray;
    Engine::RaycastHit hit;
    bool wets = !_colliders.empty() && GetRaycastHit(ray, hit, _colliders);
    // On a hit on the body, only a mirror without colliders gets wet; one with colliders had its
    // chance in the cast above.
    if (!wets) {
        if (!GetRaycastHit(ray, hit, 1 << Core::AppConstants::CarColliderLayerIndex))
            return;
        wets = _colliders.empty();
    }
    Engine::Transform* model = ToolTransform();
    // With no model there is no tween, and so neither a shot nor a position event.
    if (!model)
        return;
    // The shot lands once the spray has turned; the mirror it aims at may be gone by then.
    Engine::Ref<CarMirrorSpray> self = this;
    GlassToolAim::TweenTo(
        *model, hit.point, ray.direction, _offsetFromHitPos, [self](const Engine::Vector3& end) {
            // The reference turns null if the tool is destroyed during the tween, where a captured
            // this would dangle.
            if (self)
                self->SprayPositionChanged(end);
        },
        [self, wets, mirror = _targetMirror] {
            // The captured mirror is only compared until it proves to be the current target. A new
            // target during the tween drops the shot and its vibration.
            if (!self || self->_targetMirror != mirror)
                return;
            // Not tied to wets, so a shot that lands on the body beside the mirror vibrates too.
            if (self->_vibrationsManager)
                self->_vibrationsManager->Light();
            if (wets)
                mirror->AddWetness(self->_toolSpeed * WetnessPerShot);
        });
}

} // namespace Detailing::Tools
