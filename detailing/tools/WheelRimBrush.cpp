/*
 * Casts a sphere from the pointer each frame and, when it hits the target rim, removes dirt and
 * sets the brush on the hit point. Dirt goes only while the pointer moves, but foam and vibration
 * depend on the dirt that is left, so they go on while the brush rests on a dirty rim.
 * WheelRimTarget has to be set from outside; while it is null the brush does not scrub.
 */
#include "detailing/tools/WheelRimBrush.h"

#include "car/elements/ICarWheelRim.h"
#include "core/AppConstants.h"
#include "core/input/InputManager.h"
#include "detailing/tools/ToolConstVibration.h"
#include "detailing/tools/ToolsSystem.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"

#include <cmath>

namespace Detailing::Tools {

using Engine::Vector3;

void WheelRimBrush::InitilizeTool()
{
    ADetailingTool::InitilizeTool();
    // The speed is read once per initialization, so a later upgrade counts from the next one.
    // Without a tool system it is 1.
    _toolSpeed = Tools() ? Tools()->GetStat(EToolsSet::WheelCleaningSet, EToolStatType::Speed) : 1.0f;
    // The mask is a bit field, so the layer index becomes a single set bit.
    _raycastSettings.LayerMask = 1 << Core::AppConstants::CarWheelRimLayerIndex;
    _raycastSettings.CastMode = RaycastSettings::ECastMode::Sphere;
    _raycastSettings.SphereCastRadius = 0.1f;
}

void WheelRimBrush::OnUpdate()
{
    Engine::Ray ray;
    Engine::RaycastHit hit;
    // The hit must be on the target itself; another rim on the same layer does not count.
    const bool onRim = WheelRimTarget != nullptr && GetRaycastHit(ray, hit, _raycastSettings) &&
                       hit.transform == WheelRimTarget->Transform();
    if (onRim) {
        const Engine::Camera* camera = MainCamera();
        const Engine::Vector2 screen = Input()->ScreenPosition();
        const Vector3 viewport = camera ? camera->ScreenToViewportPoint(Vector3(screen.x, screen.y, 0.0f)) : Vector3::zero();
        // Comparing squares avoids a square root. At 60 frames a second and speed 1, each moving
        // frame removes 1/60 * 0.3 = 0.005.
        if ((viewport - _lastInputViewportPosition).sqrMagnitude() >= MinMove * MinMove)
            WheelRimTarget->RemoveDirt(Engine::Time::deltaTime() * DirtPerSecond * _toolSpeed);
        // Dirt is read after the removal, so the effects stop in the same frame in which the rim
        // comes clean.
        SetScrubbing(WheelRimTarget->GetDirtLevel() > 0.0f);
        _lastInputViewportPosition = viewport;
        PlaceBrush(hit.point, ray.direction);
    } else {
        SetScrubbing(false);
    }
    if (_brushParticleSystem && ToolTransform())
        _brushParticleSystem->transform()->SetPosition(ToolTransform()->position());
}

void WheelRimBrush::SetScrubbing(bool scrubbing)
{
    if (_toolConstVibration)
        _toolConstVibration->SetRun(scrubbing);
    if (!_brushParticleSystem)
        return;
    // This runs every frame, so Play is called only when the system is not already playing.
    if (scrubbing && !_brushParticleSystem->isPlaying())
        _brushParticleSystem->Play();
    else if (!scrubbing)
        _brushParticleSystem->Stop();
}

void WheelRimBrush::PlaceBrush(const Vector3& point, const Vector3& direction)
{
    Engine::Transform* model = ToolTransform();
    const Engine::Camera* camera = MainCamera();
    if (!model || !camera)
        return;
    // Backs the brush off along the ray by the offset, so that it does not sink into the rim.
    model->SetPosition(point - direction * _offsetFromHitPos);
    // The direction is set before the roll below, which turns the brush on from it; in the other
    // order the roll would be lost.
    model->SetForward(direction);
    const Engine::Vector2 screen = Input()->ScreenPosition();
    const Engine::Vector2 centre(static_cast<float>(camera->pixelWidth()) / 2.0f, static_cast<float>(camera->pixelHeight()) / 2.0f);
    const Engine::Vector2 away = (screen - centre).normalized();
    // Pointing away from the screen centre keeps the bristles on the rim and the handle off it.
    model->Rotate(Vector3(0.0f, 0.0f, 90.0f + std::atan2(away.y, away.x) * Engine::Mathf::Rad2Deg));
}

} // namespace Detailing::Tools
