/*
 * Paints foam at the aimed point and steers the model directly instead of through its
 * SetTransform. Awake fixes the paint group and the cast settings, InitilizeTool takes the paint
 * radius from the Range stat, and OnUpdate does the rest. Touch and cast are judged separately:
 * the touch drives the crosshair and the shooting visual, while the cast drives the model, the
 * paint and the vibration.
 */
#include "detailing/tools/CarMatFoamEmitter.h"

#include "core/AppConstants.h"
#include "core/input/InputManager.h"
#include "detailing/tools/ADetailingToolVisuals.h"
#include "detailing/tools/ICrosshairController.h"
#include "detailing/tools/InteriorToolMotion.h"
#include "detailing/tools/ToolConstVibration.h"
#include "detailing/tools/ToolVisualsInterfaces.h"
#include "detailing/tools/ToolsSystem.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/paint/SpherePainter.h"
#include "engine/render/Camera.h"

namespace Detailing::Tools {

void CarMatFoamEmitter::Inject(Engine::DiContainer& container)
{
    ADetailingTool::Inject(container);
    _crosshairController = container.TryResolve<ICrosshairController>();
}

void CarMatFoamEmitter::Awake()
{
    if (_paintSphere)
        _paintSphere->SetGroup(Core::AppConstants::PaintableGroupInteriorElementFoamMask);
    _raycastSettings.LayerMask = -1;
    _raycastSettings.CastMode = RaycastSettings::ECastMode::Both;
    _raycastSettings.SphereCastRadius = 0.1f;
    ADetailingTool::Awake();
}

void CarMatFoamEmitter::InitilizeTool()
{
    ADetailingTool::InitilizeTool();
    if (_paintSphere && Tools())
        _paintSphere->SetRadius(Tools()->GetStat(EToolsSet::InteriorCleaningSet, EToolStatType::Range));
    // Takes the shooting interface from the model that the base call has just set up.
    OnSkinReloaded();
}

void CarMatFoamEmitter::OnSkinReloaded()
{
    ADetailingToolVisuals* visuals = ToolVisuals();
    // The pointer belongs to the model, so it is taken again or cleared with each skin; a stale
    // one would be called by SetShooting. The new model learns the shooting state from the next
    // OnUpdate.
    _toolVisualsShooting = visuals ? dynamic_cast<IToolVisualsShooting*>(visuals) : nullptr;
}

void CarMatFoamEmitter::SetShooting(bool shooting)
{
    // Kept even when the model has no shooting interface, so Shooting() still answers correctly.
    _shooting = shooting;
    if (_toolVisualsShooting)
        _toolVisualsShooting->SetShooting(shooting);
}

void CarMatFoamEmitter::OnUpdate()
{
    const Engine::Camera* camera = MainCamera();
    Engine::Vector3 viewport;
    if (IsTouching() && camera) {
        const Engine::Vector2 screen = Input()->ScreenPosition();
        viewport = camera->ScreenToViewportPoint(Engine::Vector3(screen.x, screen.y, 0.0f));
        SetShooting(true);
        // On a full-screen camera 2400 pixels high, a finger at y 960 has viewport y 0.40, which
        // becomes 0.55 and puts the crosshair at 1320.
        const Engine::Vector3 aim = camera->ViewportToScreenPoint(Engine::Vector3(viewport.x, viewport.y + VerticalOffset, 0.0f));
        if (_crosshairController)
            _crosshairController->SetScreenPosition(aim.x, aim.y);
    } else {
        SetShooting(false);
    }
    Engine::Ray ray;
    Engine::RaycastHit hit;
    const bool aimed = GetRaycastHit(ray, hit, _raycastSettings);
    if (aimed) {
        const float dt = Engine::Time::deltaTime();
        const Engine::Quaternion target =
            InteriorToolMotion::HeadingRotation({viewport.x, viewport.y}, Engine::Quaternion::LookRotation(-hit.normal));
        if (Engine::Transform* model = ToolTransform()) {
            // The goal stands 0.3 off the surface along its normal, and the model eases toward it
            // instead of jumping.
            model->SetPosition(InteriorToolMotion::Follow(model->position(), hit.point + hit.normal * DistanceFromHit, FollowFactor, dt));
            // A frame of 0.02 s turns the model by 4.5 * 0.02 = 0.09 of the remaining angle.
            model->SetLocalRotation(Engine::Quaternion::Slerp(model->localRotation(), target, TurnFactor * dt));
        }
        if (_paintSphere)
            _paintSphere->HandleHitPoint(false, 1, 0.8f, 123, hit.point, Engine::Quaternion::identity());
    }
    // Stays outside the hit branch so that a miss switches the vibration off.
    if (_toolConstVibration)
        _toolConstVibration->SetRun(aimed);
}

} // namespace Detailing::Tools
