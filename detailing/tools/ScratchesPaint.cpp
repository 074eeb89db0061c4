/*
 * Turns a touch drag into brush strokes with two sphere painters, one for the body paint and one
 * for the scratch mask. Touch down decides whether a stroke begins; while it lasts, each hit
 * places the crosshair, eases the brush model, charges paint for the movement and then paints. The
 * brush size ties the painters' radii, the crosshair scale, the paint usage and the model skin
 * together, so it should be changed through SetPaintRadius. PaintAmount starts at zero, so nothing
 * is painted until it is filled.
 */
#include "detailing/tools/ScratchesPaint.h"

#include "car/elements/CarExteriorBody.h"
#include "core/AppConstants.h"
#include "core/input/InputManager.h"
#include "core/ui/UIManager.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/paint/SpherePainter.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace Detailing::Tools {

using Engine::Vector3;

void ScratchesPaint::Inject(Engine::DiContainer& container)
{
    ADetailingTool::Inject(container);
    _uiManager = container.TryResolve<UI::UIManager>();
}

void ScratchesPaint::Awake()
{
    // -1 has all bits set, so the cast accepts every layer. These settings apply only while no
    // target collider is set.
    _raycastSettings.LayerMask = -1;
    _raycastSettings.CastMode = RaycastSettings::ECastMode::Both;
    _raycastSettings.SphereCastRadius = 0.1f;
    if (_paintSphereBody)
        _paintSphereBody->SetGroup(Core::AppConstants::PaintableGroupCarBodyPaint);
    if (_paintSphereScratches) {
        _paintSphereScratches->SetGroup(Core::AppConstants::PaintableGroupCarBodyScratches);
        // Replacing with all-zero colour at full weight on the four channels clears the mask under
        // the brush instead of blending into it.
        _paintSphereScratches->SetColor(Engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
        _paintSphereScratches->SetBlendMode(Engine::BlendMode::Replace, Engine::Vector4(1, 1, 1, 1));
    }
    ADetailingTool::Awake();
}

void ScratchesPaint::SetTarget(Cars::CarElements::CarExteriorBody* body)
{
    // A null body, or one without a collider, leaves no target, and OnUpdate falls back to the
    // general cast.
    _collider = body ? body->gameObject()->GetComponent<Engine::Collider>() : nullptr;
}

void ScratchesPaint::SetPaintColor(const Engine::Color& color)
{
    if (_paintSphereBody)
        _paintSphereBody->SetColor(color);
}

void ScratchesPaint::InitilizeTool()
{
    _isDragging = false;
    SetCrosshairShown(false);
    // Going through the setter, and not just the field, brings crosshair, painters and model into
    // line with the medium size.
    SetPaintRadius(EScratchesPaintBrushSize::Medium);
}

void ScratchesPaint::SetPaintRadius(EScratchesPaintBrushSize size)
{
    _brushSize = size;
    const float r = GetRadius(size);
    // The crosshair grows with the radius but keeps its depth: the default medium radius of 0.02
    // gives 0.03 by 0.03 by 0.15.
    if (_crosshairTransform)
        _crosshairTransform->SetLocalScale(Vector3(1.5f * r, 1.5f * r, 0.15f));
    if (_paintSphereBody)
        _paintSphereBody->SetRadius(r);
    if (_paintSphereScratches)
        _paintSphereScratches->SetRadius(r);
    ReloadBrushModel();
}

float ScratchesPaint::GetRadius(EScratchesPaintBrushSize brushSize) const
{
    switch (brushSize) {
    case EScratchesPaintBrushSize::Small: return _smallBrushSize;
    case EScratchesPaintBrushSize::Medium: return _mediumBrushSize;
    case EScratchesPaintBrushSize::Large: return _largeBrushSize;
    }
    throw Engine::ArgumentOutOfRangeException("brushSize");
}

BrushPaintUsageInfo ScratchesPaint::GetUsagePaint(EScratchesPaintBrushSize brushSize) const
{
    switch (brushSize) {
    case EScratchesPaintBrushSize::Small: return _smallBrushUsage;
    case EScratchesPaintBrushSize::Medium: return _mediumBrushUsage;
    case EScratchesPaintBrushSize::Large: return _largeBrushUsage;
    }
    throw Engine::ArgumentOutOfRangeException("brushSize");
}

void ScratchesPaint::ReloadBrushModel()
{
    Engine::Log::Info("Reloading brush model: " + ToString(_brushSize) + ", " + ToString(_toolSettings.DetailingTool));
    switch (_brushSize) {
    case EScratchesPaintBrushSize::Small: ReloadSkin(ESkinVariantKey::BrushPaintSmall); return;
    case EScratchesPaintBrushSize::Medium: ReloadSkin(ESkinVariantKey::BrushPaintMedium); return;
    case EScratchesPaintBrushSize::Large: ReloadSkin(ESkinVariantKey::BrushPaintLarge); return;
    }
    throw Engine::ArgumentOutOfRangeException("");
}

Engine::Vector2 ScratchesPaint::TouchViewport() const
{
    const Engine::Camera* camera = MainCamera();
    // With no camera or input this yields (0, 0), which cannot be told apart from a touch in the
    // viewport's corner.
    if (!camera || !Input())
        return {};
    const Engine::Vector2 screen = Input()->ScreenPosition();
    const Vector3 viewport = camera->ScreenToViewportPoint(Vector3(screen.x, screen.y, 0.0f));
    return {viewport.x, viewport.y};
}

void ScratchesPaint::SetCrosshairShown(bool shown)
{
    if (_crosshairTransform)
        _crosshairTransform->gameObject()->SetActive(shown);
}

void ScratchesPaint::OnUpdate()
{
    // Cleared first, so a frame that leaves early reports no movement instead of the previous
    // value.
    _movementDistanceViewport = 0.0f;
    if (!Input())
        return;
    if (Input()->IsTouchDown()) {
        // A touch that lands on the interface never becomes a stroke, even if the finger later
        // slides onto the car, because dragging is only switched on at touch down.
        if (_uiManager && _uiManager->TestRaycastHit(Input()->ScreenPosition())) {
            _isDragging = false;
        } else {
            _isDragging = true;
            // Starting from the present position keeps the distance between the last stroke's end
            // and this one from being charged as movement.
            _lastViewportPos = TouchViewport();
            SetCrosshairShown(true);
        }
    }
    // Handled after touch down, so a tap that begins and ends within one frame leaves no stroke
    // open.
    if (Input()->IsTouchUp()) {
        _isDragging = false;
        SetCrosshairShown(false);
    }
    if (!_isDragging)
        return;
    Engine::Ray ray;
    Engine::RaycastHit hit;
    const bool hitSomething = _collider ? GetRaycastHit(*_collider, ray, hit) : GetRaycastHit(ray, hit, _raycastSettings);
    if (!hitSomething)
        return;
    // The small lift along the normal keeps the crosshair from lying in the same plane as the
    // surface.
    if (_crosshairTransform)
        _crosshairTransform->SetPositionAndRotation(hit.point + hit.normal * 0.01f, Engine::Quaternion::LookRotation(hit.normal));
    Follow(hit);

    const Engine::Vector2 viewport = TouchViewport();
    const float m = (viewport - _lastViewportPos).magnitude();
    _movementDistanceViewport = m;
    // Holding still costs no paint, yet the painting below still happens as long as some is left.
    if (m > 0.0f) {
        const BrushPaintUsageInfo usage = GetUsagePaint(_brushSize);
        // The threshold is compared with the distance covered in this frame. By default, a step of
        // 0.05 uses 0.1 a second, or 0.002 over 0.02 s, while a step of 0.2 uses 0.5 a second, or
        // 0.01.
        const float u = m < _fastUsageViewportThreshold ? usage.SlowUsage : usage.FastUsage;
        PaintAmount = std::clamp(PaintAmount - u * Engine::Time::deltaTime(), 0.0f, _maxPaintAmount);
    }
    _lastViewportPos = viewport;
    // Tested after the charge, so the frame that uses up the last paint no longer paints.
    if (PaintAmount > 0.0f) {
        if (_paintSphereBody)
            _paintSphereBody->HandleHitPoint(false, 1, 1.0f, 0, hit.point, Engine::Quaternion::identity());
        if (_paintSphereScratches)
            _paintSphereScratches->HandleHitPoint(false, 1, 1.0f, 0, hit.point, Engine::Quaternion::identity());
    }
}

void ScratchesPaint::Follow(const Engine::RaycastHit& hit)
{
    Engine::Transform* model = ToolTransform();
    if (!model)
        return;
    const Vector3 t = hit.point + hit.normal * _offsetFromHit;
    const Vector3 toHit = hit.point - t;
    // With a zero offset the goal is the hit point itself and there is no direction to normalise;
    // the zero vector then makes the turn below be skipped.
    const Vector3 d = toHit.magnitude() < 0.00001f ? Vector3::zero() : toHit.normalized();
    // 9 is a squared distance: a model 3 units or more away jumps straight to its goal instead of
    // gliding across the scene.
    if ((model->position() - t).sqrMagnitude() >= 9.0f)
        model->SetPosition(t);
    const float dt = Engine::Time::deltaTime();
    // At 0.02 s a frame this covers 8 * 0.02 = 16% of the remaining way, and the clamp prevents
    // overshooting on long frames.
    model->SetPosition(model->position() + (t - model->position()) * Engine::Mathf::Clamp01(FollowFactor * dt));
    // The turn is slower than the move, 4.5 * 0.02 = 9% a frame, so the brush swings gradually as
    // the surface curves.
    if (d.sqrMagnitude() > 0.0f)
        model->SetLocalRotation(Engine::Quaternion::Slerp(model->localRotation(), Engine::Quaternion::LookRotation(d), TurnFactor * dt));
}

} // namespace Detailing::Tools
