/*
 * Raises a material's wetness value while water is reported and tweens it back to zero once the
 * reports stop. NotifyWaterUsage re-arms _timer and clears _fadedOut; Update runs the timer down
 * and then starts the fade. Both go through SetVisibility, which kills the running tween first, so
 * water arriving in mid-fade carries on from the value reached.
 */
#include "career/garages/WetGroundController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

#include <limits>

namespace Career {

void WetGroundController::GetMeshRenderers()
{
    _meshRenderers.clear();
    for (Engine::MeshRenderer* renderer : GetComponentsInChildren<Engine::MeshRenderer>(true))
        _meshRenderers.emplace_back(renderer);
}

void WetGroundController::Start()
{
    SetVisibility(0.0f, false);
    _fadedOut = true;
    _timer = _fadeOutDelay;
}

float WetGroundController::Visibility() const { return _material ? _material->GetFloat(VisibilityProperty) : 0.0f; }

bool WetGroundController::RenderersEnabled() const
{
    for (const auto& renderer : _meshRenderers)
        if (renderer && renderer->enabled()) return true;
    return false;
}

void WetGroundController::NotifyWaterUsage()
{
    _fadedOut = false;
    _timer = _fadeOutDelay;
    // Grows by one per second of use and stops at 1: from 0.5, a frame of 0.02 s gives 0.52.
    SetVisibility(Engine::Mathf::Clamp01(Visibility() + world()->time().deltaTime), false);
}

void WetGroundController::Update()
{
    if (_fadedOut) return;
    if (_timer > 0.0f) {
        _timer -= world()->time().deltaTime;
        return;
    }
    // Set when the fade starts, not when it ends, so later frames do not start it again.
    _fadedOut = true;
    SetVisibility(0.0f, true);
}

void WetGroundController::SetVisibility(float amount, bool animate)
{
    // The material's tweens are this component's.
    Engine::Tweens::Kill(this);
    if (animate) {
        // The renderers have to stay on while the value falls; OnComplete switches them off, and
        // only for a target of zero or less.
        SetRenderersEnabled(true);
        std::shared_ptr<Engine::Material> material = _material;
        if (!material) return;
        Engine::Ref<WetGroundController> self(this);
        Engine::Tweens::To<float>([material] { return material->GetFloat(VisibilityProperty); },
                                  [material](const float& value) { material->SetFloat(VisibilityProperty, value); },
                                  amount, FadeSeconds)
            .SetTarget(this)
            .OnComplete([self, amount] {
                if (self && amount <= 0.0f) self->SetRenderersEnabled(false);
            });
        return;
    }
    if (amount <= std::numeric_limits<float>::denorm_min()) {
        SetRenderersEnabled(false);
        return;
    }
    SetRenderersEnabled(true);
    if (_material) _material->SetFloat(VisibilityProperty, amount);
}

void WetGroundController::SetRenderersEnabled(bool enabled)
{
    for (const auto& renderer : _meshRenderers)
        if (renderer) renderer->SetEnabled(enabled);
}

} // namespace Career
