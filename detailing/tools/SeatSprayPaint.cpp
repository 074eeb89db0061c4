/*
 * Runs the seat spray from frame to frame: a touch moves the crosshair, a raycast finds the
 * surface, and on a hit the can eases towards it and the paint sphere is applied there. Hit or
 * miss then goes to SetShooting, which keeps the shooting flag and the vibration in step.
 * PlaceAtInitialPosition sets a block that holds back those changes until OnUpdate sees a touch.
 */
#include "detailing/tools/SeatSprayPaint.h"

#include "core/AppConstants.h"
#include "core/input/InputManager.h"
#include "detailing/tools/ICrosshairController.h"
#include "detailing/tools/InteriorToolMotion.h"
#include "detailing/tools/ToolConstVibration.h"
#include "detailing/tools/ToolsSystem.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/paint/SpherePainter.h"
#include "engine/render/Camera.h"

namespace Detailing::Tools {

void SeatSprayPaint::Inject(Engine::DiContainer& container)
{
    ADetailingTool::Inject(container);
    _crosshairController = container.TryResolve<ICrosshairController>();
}

void SeatSprayPaint::Awake()
{
    if (_paintSphere)
        _paintSphere->SetGroup(Core::AppConstants::PaintableGroupInteriorSeatDamage);
    ADetailingTool::Awake();
}

void SeatSprayPaint::InitilizeTool()
{
    ADetailingTool::InitilizeTool();
    if (_paintSphere && Tools())
        _paintSphere->SetRadius(Tools()->GetStat(EToolsSet::StainRemovalSet, EToolStatType::Range));
}

void SeatSprayPaint::OnUpdate()
{
    const Engine::Camera* camera = MainCamera();
    if (IsTouching() && camera) {
        const Engine::Vector2 screen = Input()->ScreenPosition();
        const Engine::Vector3 viewport = camera->ScreenToViewportPoint(Engine::Vector3(screen.x, screen.y, 0.0f));
        // The offset is added in viewport space, so the gap between finger and crosshair scales
        // with the screen: an offset of 0.1 would be 200 pixels on a screen 2000 pixels high.
        const Engine::Vector3 aim = camera->ViewportToScreenPoint(Engine::Vector3(viewport.x, viewport.y + VerticalOffset, 0.0f));
        if (_crosshairController)
            _crosshairController->SetScreenPosition(aim.x, aim.y);
        _blockShootingUntilFirstInput = false;
    }
    Engine::Ray ray;
    Engine::RaycastHit hit;
    // The raycast is tried with or without a touch in this frame; a miss stops the spray and
    // leaves the can where it was.
    if (!GetRaycastHit(ray, hit, RaycastSettings::Default())) {
        SetShooting(false);
        return;
    }
    const float dt = Engine::Time::deltaTime();
    if (Engine::Transform* model = ToolTransform()) {
        // With the default offset of 0.2, a hit at height 1 on a surface facing straight up makes
        // the can head for height 1.2 and turn to point down.
        model->SetPosition(InteriorToolMotion::Follow(model->position(), hit.point + hit.normal * _offsetFromHit, FollowFactor, dt));
        model->SetForward(InteriorToolMotion::Follow(model->forward(), -hit.normal, FollowFactor, dt));
    }
    if (_paintSphere)
        _paintSphere->HandleHitPoint(false, 1, 0.8f, 123, hit.point, Engine::Quaternion::identity());
    SetShooting(true);
}

void SeatSprayPaint::SetShooting(bool shooting)
{
    // While blocked, both on and off requests are dropped, so the flag and the vibration keep
    // their last state.
    if (_blockShootingUntilFirstInput)
        return;
    _shooting = shooting;
    if (_toolConstVibration)
        _toolConstVibration->SetRun(shooting);
}

void SeatSprayPaint::PlaceAtInitialPosition()
{
    ADetailingTool::PlaceAtInitialPosition();
    // Lifting the block first lets the stop get through even if an earlier placement left it set;
    // it goes back on last, so a hit before the next touch starts no vibration.
    _blockShootingUntilFirstInput = false;
    SetShooting(false);
    _blockShootingUntilFirstInput = true;
}

} // namespace Detailing::Tools
