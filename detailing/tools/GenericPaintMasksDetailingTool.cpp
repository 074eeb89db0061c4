/*
 * Turns pointer input into strokes on the car's paint masks. Awake gathers the painters' groups
 * and the subsystems, and initialization sets the radius and looks up what the loaded visuals can
 * do. After that each update runs either the hold or the tap path: take the input point, cast a
 * ray, tell the subsystems about a hit, move the model and paint. Hold paints at once, while Tap
 * can leave the painting to the end of the model's move.
 */
#include "detailing/tools/GenericPaintMasksDetailingTool.h"

#include "core/input/InputManager.h"
#include "detailing/tools/ADetailingToolVisuals.h"
#include "detailing/tools/AGenericPaintMaskToolSubsystem.h"
#include "detailing/tools/ICrosshairController.h"
#include "detailing/tools/ToolConstVibration.h"
#include "detailing/tools/ToolVisualsInterfaces.h"
#include "detailing/tools/ToolsSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/paint/PaintableMesh.h"
#include "engine/paint/SpherePainter.h"
#include "engine/render/Camera.h"

namespace Detailing::Tools {

using Engine::Ray;
using Engine::RaycastHit;
using Engine::Vector2;
using Engine::Vector3;
using EMode = GenericPaintMasksDetailingTool::ToolPositioningSettings::EMode;
using ESetPosMode = ADetailingToolVisuals::ESetPosMode;

void GenericPaintMasksDetailingTool::Inject(Engine::DiContainer& container)
{
    ADetailingTool::Inject(container);
    // The crosshair is optional, so its later use is guarded by a null check.
    _crosshairController = container.TryResolve<ICrosshairController>();
}

void GenericPaintMasksDetailingTool::Awake()
{
    ADetailingTool::Awake();
    for (PaintControllerSettings& painter : _paintControllers)
        if (painter.PaintSphere) painter.PaintSphere->SetGroup(painter.GroupDataIndex);
    // The object is already off here, so inactive ones must be searched too, or the tool would
    // never find its own add-ons.
    _subsystems = GetComponentsInChildren<AGenericPaintMaskToolSubsystem>(true);
    for (AGenericPaintMaskToolSubsystem* subsystem : _subsystems) subsystem->Tool = this;
}

void GenericPaintMasksDetailingTool::InitilizeTool()
{
    ADetailingTool::InitilizeTool();
    // Without a tools system the painters keep the radius they already have.
    if (Tools()) SetPaintRadius(Tools()->GetStat(ToolsSet(), EToolStatType::Range));
    OnSkinReloaded();
}

// Refreshes the pointers to what the model can do, since they refer to the visuals of one skin.
// Each is null when the model lacks that ability or there is no model, and the update code tests
// them before use.
void GenericPaintMasksDetailingTool::OnSkinReloaded()
{
    ADetailingToolVisuals* visuals = ToolVisuals();
    _toolVisualsShooting = visuals ? dynamic_cast<IToolVisualsShooting*>(visuals) : nullptr;
    _toolVisualsCanShoot = visuals ? dynamic_cast<IToolVisualsCanShoot*>(visuals) : nullptr;
    _toolVisualsEmitParticles = visuals ? dynamic_cast<IToolVisualsEmitParticles*>(visuals) : nullptr;
    if (!visuals) return;
    visuals->SetDistanceFromHit(_distanceFromHit);
    if (_overrideParticleSystem)
        if (auto* replace = dynamic_cast<IToolVisualsReplaceParticles*>(visuals))
            replace->SetParticleSystem(_particleSystemTemplate);
}

void GenericPaintMasksDetailingTool::SetPaintRadius(float radius)
{
    for (PaintControllerSettings& painter : _paintControllers)
        if (painter.PaintSphere) painter.PaintSphere->SetRadius(radius);
}

// A null target, or one without a PaintableMesh, passes null to every painter.
void GenericPaintMasksDetailingTool::SetPaintTarget(Engine::Transform* target)
{
    Engine::PaintableMesh* model = target ? target->gameObject()->GetComponent<Engine::PaintableMesh>() : nullptr;
    for (PaintControllerSettings& painter : _paintControllers)
        if (painter.PaintSphere) painter.PaintSphere->SetTargetModel(model);
}

void GenericPaintMasksDetailingTool::OnUpdate()
{
    if (_inputMode == EInputMode::Tap)
        UpdateTap();
    else
        UpdateHold();
}

// The subsystems are told first, before the stored point changes. Without a camera or input the
// stored point stays, so the returned point equals it and the caller sees no movement.
Vector2 GenericPaintMasksDetailingTool::TakeInputPoint()
{
    for (AGenericPaintMaskToolSubsystem* subsystem : _subsystems) subsystem->OnInput();
    const Vector2 previous = _inputViewportPoint;
    Engine::Camera* camera = MainCamera();
    if (!camera || !Input()) return previous;
    const Vector2 screen = Input()->ScreenPosition();
    const Vector3 viewport = camera->ScreenToViewportPoint(Vector3(screen.x, screen.y, 0.0f));
    _inputViewportPoint = Vector2(viewport.x, viewport.y);
    if (_enableCrosshair && _crosshairController) {
        // The crosshair is drawn VerticalOffset away from the finger, while the stored point stays
        // at the finger itself.
        const Vector3 aim =
            camera->ViewportToScreenPoint(Vector3(_inputViewportPoint.x, _inputViewportPoint.y + VerticalOffset, 0.0f));
        _crosshairController->SetScreenPosition(aim.x, aim.y);
    }
    return previous;
}

void GenericPaintMasksDetailingTool::EmitOnMovement(Vector2 from, Vector2 to)
{
    if (!_emitParticlesOnMovement || !_toolVisualsEmitParticles || !ToolVisuals()) return;
    // Distances are fractions of the viewport: from (0.50, 0.50) to (0.54, 0.54) is about 0.057,
    // which passes the default threshold of 0.05, while a move to (0.53, 0.53), about 0.042, does
    // not.
    if ((to - from).magnitude() >= _emitParticlesViewportDistanceThreshold)
        _toolVisualsEmitParticles->EmitParticles(_emitParticlesAmount);
}

// Shooting follows the touch alone, so the spray can run while the ray misses the car. Vibration
// instead needs a hit, from the main ray or from a painter's own.
void GenericPaintMasksDetailingTool::UpdateHold()
{
    if (IsTouching()) {
        _shooting = true;
        const Vector2 previous = TakeInputPoint();
        EmitOnMovement(previous, _inputViewportPoint);
    } else {
        _shooting = false;
    }

    Ray ray;
    RaycastHit hit;
    const bool mainHit = GetRaycastHitLayers(_raycastLayers, ray, hit);
    if (mainHit) {
        for (AGenericPaintMaskToolSubsystem* subsystem : _subsystems) subsystem->OnInputHit(hit);
        UpdateToolPosition(ray, hit, {});
        // Painters with their own layers are skipped here because the loop below casts for them
        // separately; otherwise they would also paint at the main hit point.
        Paint(hit.point, true);
        SetVibration(true);
    }
    bool customHit = false;
    for (PaintControllerSettings& painter : _paintControllers) {
        if (!painter.UseCustomRaycastLayers) continue;
        Ray customRay;
        RaycastHit customHitInfo;
        if (!GetRaycastHitLayers(painter.Layers, customRay, customHitInfo)) continue;
        PaintWith(painter, customHitInfo.point);
        customHit = true;
    }
    // Stops only when both kinds of ray miss. A custom hit on its own doesn't start the vibration,
    // but it keeps one that is already running.
    if (!mainHit && !customHit) SetVibration(false);
    if (_canShoot && _toolVisualsShooting && ToolVisuals()) _toolVisualsShooting->SetShooting(_shooting);
}

void GenericPaintMasksDetailingTool::UpdateTap()
{
    if (!Input() || !Input()->IsTouchDown()) return;
    const Vector2 previous = TakeInputPoint();

    Ray ray;
    RaycastHit hit;
    if (GetRaycastHitLayers(_raycastLayers, ray, hit)) {
        for (AGenericPaintMaskToolSubsystem* subsystem : _subsystems) subsystem->OnInputHit(hit);
        // Copied because the callback may run after this function has returned, when the local hit
        // no longer exists.
        const Vector3 point = hit.point;
        // A tween's completion paints; a move that will not call back paints now instead.
        if (!UpdateToolPosition(ray, hit, [this, point] { Paint(point, false); })) Paint(point, false);
        SetVibration(true);
    } else {
        SetVibration(false);
    }
    // Outside the hit test, so a tap that misses still fires the shot and can emit particles.
    if (_canShoot && _toolVisualsCanShoot && ToolVisuals()) _toolVisualsCanShoot->Shoot();
    EmitOnMovement(previous, _inputViewportPoint);
}

// A tap passes false, so painters with custom layers also paint at the main hit point; their own
// layers are cast only in Hold.
void GenericPaintMasksDetailingTool::Paint(Vector3 point, bool skipCustomLayerPainters)
{
    for (PaintControllerSettings& painter : _paintControllers)
        if (!skipCustomLayerPainters || !painter.UseCustomRaycastLayers) PaintWith(painter, point);
}

void GenericPaintMasksDetailingTool::PaintWith(PaintControllerSettings& painter, Vector3 point)
{
    if (painter.PaintSphere)
        painter.PaintSphere->HandleHitPoint(false, StrokePriority, StrokePressure, StrokeSeed, point,
                                            Engine::Quaternion::identity());
}

// An empty list means one cast with the tool's own settings. Otherwise the entries are tried in
// order and the first hit wins, even if a later layer would give a nearer one, so the list's order
// is a priority.
bool GenericPaintMasksDetailingTool::GetRaycastHitLayers(const std::vector<RaycastLayer>& layers, Ray& ray,
                                                         RaycastHit& hit) const
{
    if (layers.empty()) return GetRaycastHit(ray, hit, _raycastSettings);
    for (const RaycastLayer& layer : layers) {
        if (layer.UseRaycastSettings) {
            if (GetRaycastHit(ray, hit, _raycastSettings)) return true;
            continue;
        }
        // The layer number becomes a one-bit mask: layer 3 gives 8. The remainder keeps the shift
        // within 32 bits, so 33 acts as layer 1.
        const RaycastSettings single{static_cast<int>(1u << (static_cast<unsigned>(layer.Layer) % 32u)),
                                     RaycastSettings::ECastMode::Ray, _raycastSettings.SphereCastRadius};
        if (GetRaycastHit(ray, hit, single)) return true;
    }
    return false;
}

// The result tells a tap whether to wait for the callback: only a tween that doesn't jump returns
// true. Hold passes an empty callback and ignores the result.
bool GenericPaintMasksDetailingTool::UpdateToolPosition(const Ray& ray, const RaycastHit& hit,
                                                        std::function<void()> callback)
{
    ADetailingToolVisuals* visuals = ToolVisuals();
    if (_toolPositioningSettings.Mode == EMode::DoNothing || !visuals) return false;
    Vector3 forward = _toolPositioningSettings.ForwardFromNormal ? -hit.normal : ray.direction;
    forward = forward.normalized();
    if (_toolPositioningSettings.Mode == EMode::MoveInstant) {
        visuals->SetTransform(hit.point, forward, ESetPosMode::Teleport, std::move(callback));
        return false;
    }
    // Read before SetTransform, so that the result describes this move even if the call changes
    // the flag.
    const bool jumps = visuals->ForceTeleportNextFrame();
    const ESetPosMode mode = _inputMode == EInputMode::Tap ? ESetPosMode::Tween : ESetPosMode::Lerp;
    visuals->SetTransform(hit.point, forward, mode, std::move(callback));
    return !jumps && mode == ESetPosMode::Tween;
}

void GenericPaintMasksDetailingTool::SetVibration(bool run)
{
    if (_enableConstVibrations && _toolConstVibration) _toolConstVibration->SetRun(run);
}

} // namespace Detailing::Tools
