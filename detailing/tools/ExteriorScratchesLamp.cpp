#include "detailing/tools/ExteriorScratchesLamp.h"

#include "car/elements/CarExteriorBody.h"
#include "car/elements/CarPaintScratch.h"
#include "detailing/tools/LampDetailingToolVisual.h"
#include "detailing/tools/ToolsSystem.h"
#include "engine/core/Time.h"

namespace Detailing::Tools {

void ExteriorScratchesLamp::Awake()
{
    _raycastSettings.LayerMask = -1;
    _raycastSettings.CastMode = RaycastSettings::ECastMode::Both;
    _raycastSettings.SphereCastRadius = 0.1f;
    ADetailingTool::Awake();
}

void ExteriorScratchesLamp::InitilizeTool()
{
    ADetailingTool::InitilizeTool();
    _toolSpeed = Tools() ? Tools()->GetStat(EToolsSet::PolishingSet, EToolStatType::Speed) : 1.0f;
    OnSkinReloaded();
}

void ExteriorScratchesLamp::OnSkinReloaded()
{
    if (!ToolVisuals())
        return;
    ToolVisuals()->SetDistanceFromHit(_offsetFromHit);
    if (auto* lamp = dynamic_cast<LampDetailingToolVisual*>(ToolVisuals()))
        lamp->SetLightVolumeVisibility(true);
}

void ExteriorScratchesLamp::OnUpdate()
{
    Engine::Ray ray;
    Engine::RaycastHit hit;
    if (!GetRaycastHit(ray, hit, _raycastSettings))
        return;
    if (ToolVisuals())
        ToolVisuals()->SetTransform(hit.point, -hit.normal, ADetailingToolVisuals::ESetPosMode::Lerp);
    // Whatever it shines on, the target's body is the one that shows its scratches.
    const float amount = _toolSpeed * Engine::Time::deltaTime();
    if (Target && Target->TargetBodyElement())
        Target->TargetBodyElement()->AddScratchesVisibility(amount);
    // The scratch itself is found only with the light on it: the pad's stage waits for that.
    if (Target)
        Target->HandleHitLamp(hit.point, amount);
}

} // namespace Detailing::Tools
