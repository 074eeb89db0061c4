/*
 * Each update casts first for hard dirt, then, if that misses, for the car's body. A dirt hit can
 * wear down the target patch and drives the running effects, while a body hit only places the
 * model. The pointer position kept at the end of a dirt frame is what the next dirt frame measures
 * movement against.
 */
#include "detailing/tools/HardDirtPolisher.h"

#include "car/elements/IHardDirt.h"
#include "core/AppConstants.h"
#include "detailing/tools/ToolConstVibration.h"
#include "detailing/tools/ToolVisualsInterfaces.h"
#include "detailing/tools/ToolsSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Detailing::Tools {

void HardDirtPolisher::InitilizeTool()
{
    ADetailingTool::InitilizeTool();
    // The stat scales the removal rate, and 1 leaves it unchanged when there is no tools system.
    // At speed 1.5, a frame of 0.02 s removes 0.02 * 0.4 * 1.5 = 0.012.
    _toolSpeed = Tools() ? Tools()->GetStat(EToolsSet::PolishingSet, EToolStatType::Speed) : 1.0f;
    OnSkinReloaded();
}

// The interface pointer belongs to the current model, so it has to be looked up again after a skin
// change. It becomes null when the model does not implement shooting.
void HardDirtPolisher::OnSkinReloaded() { _toolVisualsShooting = dynamic_cast<IToolVisualsShooting*>(ToolVisuals()); }

void HardDirtPolisher::SetRunning(bool running)
{
    if (_toolVisualsShooting && ToolVisuals())
        _toolVisualsShooting->SetShooting(running);
    if (_toolConstVibration)
        _toolConstVibration->SetRun(running);
}

void HardDirtPolisher::OnUpdate()
{
    using Core::AppConstants;
    Engine::Ray ray;
    Engine::RaycastHit hit;
    if (!GetRaycastHit(ray, hit, 1 << AppConstants::HardDirtLayerIndex)) {
        if (_toolConstVibration)
            _toolConstVibration->SetRun(false);
        // This reuses ray and hit, so from here on hit describes the body and not the dirt.
        if (GetRaycastHit(ray, hit, 1 << AppConstants::CarColliderLayerIndex) && ToolVisuals())
            ToolVisuals()->SetTransform(hit.point, -hit.normal, ADetailingToolVisuals::ESetPosMode::Lerp);
        if (_toolVisualsShooting && ToolVisuals())
            _toolVisualsShooting->SetShooting(false);
        return;
    }
    Cars::CarElements::IHardDirt* dirt =
        hit.transform ? hit.transform->gameObject()->GetComponent<Cars::CarElements::IHardDirt>() : nullptr;
    const Engine::Vector3 now = MainCamera() && Input() ? PointerMovement::ViewportPosition(*MainCamera(), *Input()) : Engine::Vector3();
    // Both conditions matter: another patch under the finger is left alone, and a finger held
    // still removes nothing.
    if (dirt && dirt == TargetDirt && _movement.Moved(now))
        dirt->Remove(Engine::Time::deltaTime() * RemovePerSecond * _toolSpeed);
    // Visibility is read after the removal, so a patch reported as gone by then stops the effects
    // in this same frame.
    SetRunning(TargetDirt && TargetDirt->GetVisibility() > 0.0f);
    if (dirt && dirt == TargetDirt && ToolVisuals())
        ToolVisuals()->SetTransform(hit.point, -hit.normal, ADetailingToolVisuals::ESetPosMode::Lerp);
    _movement.Keep(now);
}

} // namespace Detailing::Tools
