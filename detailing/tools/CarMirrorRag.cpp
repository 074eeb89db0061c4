/*
 * Keeps the rag on the aimed surface and wipes the mirror while the finger moves over it. OnUpdate
 * tries the mirror's colliders first and the body second, and whichever cast succeeds fills the
 * ray and hit that place the model. Rub does the wiping and remembers the finger's last position.
 */
#include "detailing/tools/CarMirrorRag.h"

#include "car/elements/ICarMirror.h"
#include "core/AppConstants.h"
#include "core/input/InputManager.h"
#include "detailing/tools/GlassToolAim.h"
#include "detailing/tools/ToolsSystem.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Detailing::Tools {

void CarMirrorRag::SetTargetMirror(Cars::CarElements::ICarMirror* mirror)
{
    _targetMirror = mirror;
    _colliders = GlassToolAim::MirrorColliders(mirror);
}

void CarMirrorRag::InitilizeTool()
{
    ADetailingTool::InitilizeTool();
    _toolSpeed = Tools() ? Tools()->GetStat(EToolsSet::GlassCleaningSet, EToolStatType::Speed) : 1.0f;
    if (ToolVisuals())
        ToolVisuals()->SetDistanceFromHit(_offsetFromHitPos);
}

void CarMirrorRag::OnUpdate()
{
    Engine::Ray ray;
    Engine::RaycastHit hit;
    const int body = 1 << Core::AppConstants::CarColliderLayerIndex;
    if (_colliders.empty()) {
        if (!GetRaycastHit(ray, hit, body))
            return;
        Rub();
    } else if (GetRaycastHit(ray, hit, _colliders)) {
        // The body is not cast at after this, so the rag rests on the mirror's own surface.
        Rub();
    } else if (!GetRaycastHit(ray, hit, body)) {
        // Reached when both casts miss. A hit on the body alone goes on and moves the rag without
        // wiping.
        return;
    }
    if (ToolVisuals())
        ToolVisuals()->SetTransform(hit.point, ray.direction, ADetailingToolVisuals::ESetPosMode::Lerp);
}

void CarMirrorRag::Rub()
{
    const Engine::Camera* camera = MainCamera();
    if (!camera || !Input())
        return;
    const Engine::Vector2 screen = Input()->ScreenPosition();
    const Engine::Vector3 viewport = GlassToolAim::Viewport(*camera, screen.x, screen.y);
    // A frame of 0.02 s at speed 1.5 wipes off 0.03; a still finger wipes nothing.
    if (GlassToolAim::Moved(viewport, _lastInputViewportPosition) && _targetMirror)
        _targetMirror->RemoveDirt(Engine::Time::deltaTime() * _toolSpeed);
    // Updated only while rubbing, so after a gap the finger is compared with where it last rubbed.
    _lastInputViewportPosition = viewport;
}

void CarMirrorRag::PlaceAtInitialPosition()
{
    // Runs first so that the camera's direction, set next, is the one that remains.
    ADetailingTool::PlaceAtInitialPosition();
    if (const Engine::Camera* camera = MainCamera())
        transform()->SetForward(camera->transform()->forward());
}

} // namespace Detailing::Tools
