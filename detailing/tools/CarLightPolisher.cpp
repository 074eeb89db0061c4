/*
 * Each frame casts at the car's body to place the model and, if the finger has moved, at the lamp
 * to take matte off. The body cast decides whether the tool runs at all; the lamp cast decides
 * only whether matte is removed. Both depend on earlier setup: SetTargetLight gathers the
 * colliders, and InitilizeTool reads the speed and the loaded model's interfaces.
 */
#include "detailing/tools/CarLightPolisher.h"

#include "car/elements/ICarCleanableLight.h"
#include "core/AppConstants.h"
#include "core/input/InputManager.h"
#include "detailing/tools/GlassToolAim.h"
#include "detailing/tools/ToolConstVibration.h"
#include "detailing/tools/ToolVisualsInterfaces.h"
#include "detailing/tools/ToolsSystem.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace Detailing::Tools {

void CarLightPolisher::SetTargetLight(Cars::CarElements::ICarCleanableLight* light)
{
    _targetLight = light;
    // Gathered once per call, so the light and its colliders change together. An empty list makes
    // any hit on the body count as the lamp.
    _targetLightColliders = GlassToolAim::LampColliders(light);
}

void CarLightPolisher::InitilizeTool()
{
    ADetailingTool::InitilizeTool();
    _toolSpeed = Tools() ? Tools()->GetStat(EToolsSet::GlassCleaningSet, EToolStatType::Speed) : 1.0f;
    if (ToolVisuals())
        ToolVisuals()->SetDistanceFromHit(_offsetFromHit);
    _toolVisualsShooting = dynamic_cast<IToolVisualsShooting*>(ToolVisuals());
    // Needs both a skin that accepts new particles and a template that can build them.
    if (auto* particles = dynamic_cast<IToolVisualsReplaceParticles*>(ToolVisuals()); particles && _polisherParticles.build)
        particles->SetParticleSystem(_polisherParticles);
}

void CarLightPolisher::SetRunning(bool shooting, bool vibrating)
{
    if (_toolVisualsShooting)
        _toolVisualsShooting->SetShooting(shooting);
    if (_toolVibration)
        _toolVibration->SetRun(vibrating);
}

void CarLightPolisher::OnUpdate()
{
    Engine::Ray ray;
    Engine::RaycastHit hit;
    const Engine::Camera* camera = MainCamera();
    if (!camera || !GetRaycastHit(ray, hit, 1 << Core::AppConstants::CarColliderLayerIndex)) {
        SetRunning(false, false);
        return;
    }
    const Engine::Vector2 screen = Input()->ScreenPosition();
    const Engine::Vector3 viewport = GlassToolAim::Viewport(*camera, screen.x, screen.y);
    const bool moved = GlassToolAim::Moved(viewport, _lastInputViewportPosition);
    Engine::Ray onLamp;
    Engine::RaycastHit lampHit;
    // Uses its own ray and hit, so the body point that places the model below is not overwritten.
    if (moved && _targetLight && (_targetLightColliders.empty() || GetRaycastHit(onLamp, lampHit, _targetLightColliders))) {
        // A frame of 0.02 s at speed 1.5 removes 0.03 from the lamp and the same from each
        // connected one.
        const float amount = Engine::Time::deltaTime() * _toolSpeed;
        _targetLight->RemoveMatte(amount);
        for (Cars::CarElements::ICarCleanableLight* connected : _targetLight->ConnectedLights())
            if (connected)
                connected->RemoveMatte(amount);
    }
    SetRunning(true, moved);
    // The negated normal points into the surface, so stepping back along it leaves the model
    // outside.
    if (ToolVisuals())
        ToolVisuals()->SetTransform(hit.point, -hit.normal, ADetailingToolVisuals::ESetPosMode::Lerp);
    // Saved after the comparison. A frame that misses the body returns earlier and keeps the older
    // position.
    _lastInputViewportPosition = viewport;
}

} // namespace Detailing::Tools
