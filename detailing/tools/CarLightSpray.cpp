/*
 * Turns a touch down into a shot at the lamp and a move of the model to the point hit on the body.
 * OnUpdate runs the cooldown and the casts, while Shoot checks the cooldown itself. A touch that
 * comes too early can therefore still move the spray and raise SprayPositionChanged, but wets
 * nothing.
 */
#include "detailing/tools/CarLightSpray.h"

#include "car/elements/ICarCleanableLight.h"
#include "core/AppConstants.h"
#include "core/haptics/VibrationsManager.h"
#include "core/input/InputManager.h"
#include "detailing/tools/GlassToolAim.h"
#include "detailing/tools/ToolVisualsInterfaces.h"
#include "detailing/tools/ToolsSystem.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"

namespace Detailing::Tools {

void CarLightSpray::Inject(Engine::DiContainer& container)
{
    ADetailingTool::Inject(container);
    _vibrationsManager = container.TryResolve<Core::VibrationsManager>();
}

void CarLightSpray::SetTargetLight(Cars::CarElements::ICarCleanableLight* light)
{
    _targetLight = light;
    _targetLightColliders = GlassToolAim::LampColliders(light);
}

void CarLightSpray::InitilizeTool()
{
    ADetailingTool::InitilizeTool();
    _toolSpeed = Tools() ? Tools()->GetStat(EToolsSet::GlassCleaningSet, EToolStatType::Speed) : 1.0f;
    _toolVisualsCanShoot = dynamic_cast<IToolVisualsCanShoot*>(ToolVisuals());
    if (ToolVisuals())
        ToolVisuals()->SetDistanceFromHit(_offsetFromHitPos);
}

void CarLightSpray::OnUpdate()
{
    // Without a lamp the cooldown stands still too.
    if (!_targetLight)
        return;
    // Counted before the touch check, so the cooldown also runs in frames without a touch.
    if (_particleSystemPlayTimer > 0.0f)
        _particleSystemPlayTimer -= Engine::Time::deltaTime();
    if (!Input() || !Input()->IsTouchDown())
        return;
    Engine::Ray ray;
    Engine::RaycastHit hit;
    if (!_targetLightColliders.empty() && GetRaycastHit(ray, hit, _targetLightColliders))
        Shoot();
    // This second cast refills ray and hit, so the model goes to the body's point even when the
    // lamp was hit. If it misses, a shot already fired still counts but the model stays put.
    if (!GetRaycastHit(ray, hit, 1 << Core::AppConstants::CarColliderLayerIndex))
        return;
    // A lamp without colliders takes any shot on the body.
    if (_targetLightColliders.empty())
        Shoot();
    if (ToolVisuals())
        ToolVisuals()->SetTransform(hit.point, ray.direction, ADetailingToolVisuals::ESetPosMode::Tween);
    // Raised at once, before the tween has brought the model there.
    SprayPositionChanged(hit.point);
}

// Uses the target light without a test, relying on the check at the top of OnUpdate.
void CarLightSpray::Shoot()
{
    if (_particleSystemPlayTimer > 0.0f)
        return;
    if (_vibrationsManager)
        _vibrationsManager->Light();
    if (_toolVisualsCanShoot)
        _toolVisualsCanShoot->Shoot();
    // At the default rate of 2 the next shot has to wait 1 / 2 = 0.5 s.
    _particleSystemPlayTimer = 1.0f / _particleSystemPlayRate;
    _targetLight->AddWetness(_toolSpeed * WetnessPerShot);
    for (Cars::CarElements::ICarCleanableLight* connected : _targetLight->ConnectedLights())
        if (connected)
            connected->AddWetness(WetnessPerShot);
}

} // namespace Detailing::Tools
