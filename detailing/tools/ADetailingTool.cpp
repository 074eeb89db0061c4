/*
 * Common base for tools whose visual model is borrowed from the skins manager. Enabling a tool
 * starts a short input block and its setup; Update then passes frames on to OnUpdate, while
 * LateUpdate can hold the model in front of the camera until the first accepted touch. Disabling
 * kills the model's tweens and hands it back. The raycast helpers turn the current touch into a
 * ray for hit tests.
 */
#include "detailing/tools/ADetailingTool.h"

#include "core/input/InputManager.h"
#include "core/signals/GameSignals.h"
#include "detailing/tools/ADetailingToolVisuals.h"
#include "detailing/tools/ToolsSkinsManager.h"
#include "detailing/tools/ToolsSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/signals/SignalBus.h"
#include "engine/tween/Tweens.h"

namespace Detailing::Tools {

using Core::Signals::ToolSkinSelected;
using Engine::Ray;
using Engine::RaycastHit;
using Engine::Vector3;

void ADetailingTool::Inject(Engine::DiContainer& container)
{
    _c.MainCamera = container.TryResolve<Engine::Camera>();
    _c.InputManager = container.TryResolve<Core::UserInput::InputManager>();
    _c.Tools = container.TryResolve<ToolsSystem>();
    _c.Skins = container.TryResolve<ToolsSkinsManager>();
    _c.SignalBus = container.TryResolve<Engine::SignalBus>();
}

// Off until the manager has injected and activates it.
void ADetailingTool::Awake() { gameObject()->SetActive(false); }

void ADetailingTool::OnEnable()
{
    if (_toolSettings.KeepAtInitialPositionOnEnable) _followCamera = true;
    _allowUserInputTimer = InputBlockSeconds;
    InitilizeTool();
    if (_c.SignalBus) _c.SignalBus->Subscribe<ToolSkinSelected>(this, &ADetailingTool::OnToolSkinSelected);
}

void ADetailingTool::OnDisable()
{
    DeInitializeTool();
    if (_c.SignalBus) _c.SignalBus->Unsubscribe<ToolSkinSelected>(this, &ADetailingTool::OnToolSkinSelected);
}

// The frame that uses up the block still returns early: with 0.01 s left and a 0.02 s frame the
// timer ends at -0.01, and OnUpdate first runs on the next frame.
void ADetailingTool::Update()
{
    if (_allowUserInputTimer > 0.0f) {
        _allowUserInputTimer -= Engine::Time::deltaTime();
        return;
    }
    OnUpdate();
}

void ADetailingTool::LateUpdate() { OnLateUpdate(); }

// Runs during the input block too, so the model keeps its place by the camera. A touch held
// through the block releases it only once the timer has run out.
void ADetailingTool::OnLateUpdate()
{
    if (!_followCamera) return;
    if (IsTouching() && _allowUserInputTimer <= 0.0f)
        _followCamera = false;
    else
        PlaceAtInitialPosition();
}

void ADetailingTool::PlaceAtInitialPosition()
{
    Engine::Camera* camera = MainCamera();
    if (!camera || !_toolVisuals) return;
    const Engine::Transform* cam = camera->transform();
    const Vector3 offset = _toolSettings.InitialOffsetFromCamera;
    Engine::Transform* model = _toolVisuals->transform();
    // The offset is in camera axes: (0.2, -0.1, 0.5) puts the model 0.2 to the right, 0.1 below
    // and 0.5 ahead of the camera, whichever way it faces.
    model->SetPosition(cam->position() + cam->right() * offset.x + cam->up() * offset.y + cam->forward() * offset.z);
    model->SetRotation(Engine::Quaternion::LookRotation(cam->forward(), cam->up()));
}

// Tweens are killed before the release, so none goes on animating a model this tool has given
// back. Clearing the pointer makes a second call do nothing.
void ADetailingTool::DeInitializeTool()
{
    if (!_toolVisuals) return;
    Engine::Tweens::Kill(_toolVisuals->transform());
    Engine::Tweens::Kill(_toolVisuals.get());
    if (_c.Skins) _c.Skins->Release(_toolVisuals);
    _toolVisuals = nullptr;
}

Engine::Transform* ADetailingTool::ToolTransform() const { return _toolVisuals ? _toolVisuals->transform() : nullptr; }

void ADetailingTool::ReloadSkin() { ReloadSkin(_toolSettings.SkinVariantKey); }

// The new model is fetched before the old one is released because it takes over the old one's
// position and rotation. On a first load there is no old model and the pose is left as it came.
// OnSkinReloaded runs even when no model was obtained, so overrides must allow for null visuals.
void ADetailingTool::ReloadSkin(ESkinVariantKey variant)
{
    ADetailingToolVisuals* old = _toolVisuals;
    _toolVisuals = _c.Skins ? _c.Skins->Get(_toolSettings.DetailingTool, variant) : nullptr;
    if (_toolVisuals) {
        _toolVisuals->transform()->SetLocalScale(Vector3::one() * _toolSettings.ToolVisualScale);
        if (old) _toolVisuals->transform()->SetPositionAndRotation(old->transform()->position(), old->transform()->rotation());
    }
    if (old && _c.Skins) _c.Skins->Release(old);
    OnSkinReloaded();
}

Engine::Camera* ADetailingTool::MainCamera() const { return _c.MainCamera ? _c.MainCamera : Engine::Camera::main(); }

bool ADetailingTool::IsTouching() const { return _c.InputManager && _c.InputManager->IsTouching(); }

// The vertical offset is added in viewport space, so it is a fraction of the view height and
// shifts the aim equally at any resolution: 0.1 would be a tenth of the view.
Ray ADetailingTool::GetRay() const
{
    Engine::Camera* camera = MainCamera();
    if (!camera || !_c.InputManager) return {};
    const Engine::Vector2 screen = _c.InputManager->ScreenPosition();
    const Vector3 viewport = camera->ScreenToViewportPoint(Vector3(screen.x, screen.y, 0.0f));
    return camera->ViewportPointToRay(Vector3(viewport.x, viewport.y + VerticalOffset, 0.0f));
}

// The first target hit in list order wins, even if a later one is nearer to the camera. Null
// entries are skipped.
bool ADetailingTool::GetRaycastHit(Ray& ray, RaycastHit& hit, const std::vector<Engine::Collider*>& targets) const
{
    ray = {};
    hit = {};
    if (!IsTouching()) return false;
    for (const Engine::Collider* target : targets)
        if (target && GetRaycastHit(*target, ray, hit)) return true;
    ray = {};
    hit = {};
    return false;
}

bool ADetailingTool::GetRaycastHit(const Engine::Collider& target, Ray& ray, RaycastHit& hit) const
{
    ray = {};
    hit = {};
    if (!IsTouching()) return false;
    const Ray aim = GetRay();
    if (!target.Raycast(aim, hit, MaxCastDistance)) {
        // Drops anything the failed cast may have written, so false comes with an empty hit.
        hit = {};
        return false;
    }
    ray = aim;
    return true;
}

bool ADetailingTool::GetRaycastHit(Ray& ray, RaycastHit& hit, int layerMask) const
{
    RaycastSettings settings = RaycastSettings::Default();
    settings.LayerMask = layerMask;
    return GetRaycastHit(ray, hit, settings);
}

// In Both mode the thin ray goes first and the sphere is cast only if it misses, so a precise hit
// takes precedence over the more forgiving one.
bool ADetailingTool::GetRaycastHit(Ray& ray, RaycastHit& hit, const RaycastSettings& settings) const
{
    using ECastMode = RaycastSettings::ECastMode;
    ray = {};
    hit = {};
    if (!IsTouching()) return false;
    const Ray aim = GetRay();
    const Engine::PhysicsWorld& physics = Engine::PhysicsWorld::Of(*world());
    bool hitSomething = false;
    if (settings.CastMode == ECastMode::Ray || settings.CastMode == ECastMode::Both)
        hitSomething = physics.Raycast(aim, hit, MaxCastDistance, settings.LayerMask);
    if (!hitSomething && (settings.CastMode == ECastMode::Sphere || settings.CastMode == ECastMode::Both))
        hitSomething = physics.SphereCast(aim, settings.SphereCastRadius, hit, MaxCastDistance, settings.LayerMask);
    if (!hitSomething) {
        hit = {};
        return false;
    }
    // The ray is handed out only with a hit; after false both outputs are at their defaults, with
    // nothing left from an earlier call.
    ray = aim;
    return true;
}

} // namespace Detailing::Tools
