/*
 * Turns a tap into one timed shot. OnUpdate casts a sphere against the car body and wheel rim
 * layers, PlaceSpray starts a move and a rotate tween on the model, and OnPlaced, called when the
 * rotation ends, vibrates, shoots and adds the wetness. InitilizeTool caches the speed stat and
 * the visuals' shooting interface that OnPlaced relies on.
 */
#include "detailing/tools/WheelRimSpray.h"

#include "car/elements/ISprayTarget.h"
#include "core/AppConstants.h"
#include "core/haptics/VibrationsManager.h"
#include "core/input/InputManager.h"
#include "detailing/tools/ToolVisualsInterfaces.h"
#include "detailing/tools/ToolsSystem.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/tween/Tweens.h"

namespace Detailing::Tools {

using Engine::Vector3;

void WheelRimSpray::Inject(Engine::DiContainer& container)
{
    ADetailingTool::Inject(container);
    _vibrationsManager = container.TryResolve<Core::VibrationsManager>();
}

void WheelRimSpray::InitilizeTool()
{
    ADetailingTool::InitilizeTool();
    _toolSpeed = Tools() ? Tools()->GetStat(EToolsSet::WheelCleaningSet, EToolStatType::Speed) : 1.0f;
    _toolVisualsCanShoot = dynamic_cast<IToolVisualsCanShoot*>(ToolVisuals());
    _raycastSettings.LayerMask = (1 << Core::AppConstants::CarColliderLayerIndex) | (1 << Core::AppConstants::CarWheelRimLayerIndex);
    _raycastSettings.CastMode = RaycastSettings::ECastMode::Sphere;
    _raycastSettings.SphereCastRadius = 0.1f;
}

void WheelRimSpray::DeInitializeTool()
{
    // The tweens' callbacks hold a bare this, so they are stopped before the tool lets go of its
    // visuals.
    if (Engine::Transform* model = ToolTransform())
        Engine::Tweens::Kill(model);
    _toolVisualsCanShoot = nullptr;
    ADetailingTool::DeInitializeTool();
}

void WheelRimSpray::OnUpdate()
{
    if (Target == nullptr || !Input() || !Input()->IsTouchDown())
        return;
    Engine::Ray ray;
    Engine::RaycastHit hit;
    if (GetRaycastHit(ray, hit, _raycastSettings))
        PlaceSpray(hit.point, ray.direction);
}

void WheelRimSpray::PlaceSpray(const Vector3& point, const Vector3& direction)
{
    Engine::Transform* model = ToolTransform();
    if (!model)
        return;
    // A tap during the 0.1 s placement replaces it, so two pairs of tweens never pull the model to
    // different spots.
    Engine::Tweens::Kill(model);
    // Backs off along the ray: a hit at z = 5 seen along +z puts the bottle at z = 4.8.
    const Vector3 end = point - direction * _offsetFromHit;
    Engine::Tweens::LocalMove(model, end, PlacementSeconds).OnStart([this, end] { SprayPositionChanged(end); });
    Engine::Tweens::Rotate(model, Engine::Quaternion::LookRotation(direction), PlacementSeconds).OnComplete([this] { OnPlaced(); });
}

void WheelRimSpray::OnPlaced()
{
    if (_vibrationsManager)
        _vibrationsManager->Light();
    if (_toolVisualsCanShoot)
        _toolVisualsCanShoot->Shoot();
    // Target is public and may have been cleared during the tween, hence the second check. A speed
    // of 2 adds 0.5 per shot.
    if (Target != nullptr)
        Target->AddWetness(_toolSpeed * WetnessPerShot);
}

} // namespace Detailing::Tools
