/*
 * Runs a decoration's appearance or disappearance as a per-frame routine, by scale or by a cut-off
 * height written to its materials. AnimateIn and AnimateOut both start Co_Animate, which measures
 * the height range once, passes the elapsed fraction to Apply each frame, then sets the exact end
 * state and calls completed. Awake has to come first, since it records the full scale and fills an
 * empty renderer list.
 */
#include "career/garages/decorations/GarageDecorationObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <limits>

namespace Garage::GarageScene::Decorations {

namespace {

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

} // namespace

void GarageDecorationObject::Awake()
{
    // Taken before an animation changes the scale; a value read midway would become the new full
    // size.
    _initialScale = transform()->localScale();
    if (_meshRenderers.empty())
        for (Engine::MeshRenderer* renderer : gameObject()->GetComponentsInChildren<Engine::MeshRenderer>(true))
            _meshRenderers.emplace_back(renderer);
}

void GarageDecorationObject::AnimateIn(float duration, std::function<void()> completed)
{
    gameObject()->SetActive(true);
    StartRoutine(Co_Animate(true, duration, std::move(completed)));
}

void GarageDecorationObject::AnimateOut(float duration, std::function<void()> completed)
{
    StartRoutine(Co_Animate(false, duration, std::move(completed)));
}

void GarageDecorationObject::SetCutoff(float height)
{
    for (const auto& renderer : _meshRenderers)
        if (renderer)
            for (const auto& material : renderer->materials())
                if (material) material->SetFloat(CutoffHeightProperty, height);
}

Engine::Vector2 GarageDecorationObject::GetMinMaxWorldY()
{
    float bottom = std::numeric_limits<float>::max();
    float top = std::numeric_limits<float>::lowest();
    for (const auto& renderer : _meshRenderers) {
        if (!renderer) continue;
        const Engine::Bounds bounds = renderer->bounds();
        bottom = std::min(bottom, bounds.min().y);
        top = std::max(top, bounds.max().y);
    }
    if (bottom > top) bottom = top = transform()->position().y; // no renderer: the object's own height
    return {bottom, top + 0.5f};
}

void GarageDecorationObject::Apply(bool appearing, float u, float minY, float maxY)
{
    // Halfway, at u = 0.5, both directions give a factor of 0.25: 0.5 * 0.5 on the way in, 1 - 1.5
    // * 0.5 on the way out.
    if (_animationType == EAnimationType::ScaleUp) {
        // In: quadratic ease-in from nothing; out: quadratic ease-out to nothing.
        const float factor = appearing ? Clamp01(u * u) : 1.0f - Clamp01((2.0f - u) * u);
        transform()->SetLocalScale(_initialScale * factor);
    } else {
        const float a = Clamp01(u);
        SetCutoff(appearing ? minY + a * (maxY - minY) : maxY - a * (maxY - minY));
    }
}

Engine::Routine GarageDecorationObject::Co_Animate(bool appearing, float duration, std::function<void()> completed)
{
    Engine::Vector2 range = GetMinMaxWorldY();
    // From half a unit below the object to a unit above its top.
    const float minY = range.x - 0.5f;
    // Adds to the 0.5 already in range.y: bounds from 0 to 2 give a sweep from -0.5 to 3, with
    // 1.25 at the halfway point.
    const float maxY = range.y + 0.5f;
    float elapsed = 0.0f;
    // A zero duration gets one pass at u = 1 and a negative one none; the end state below is set
    // either way.
    while (elapsed <= duration) {
        Apply(appearing, duration > 0.0f ? elapsed / duration : 1.0f, minY, maxY);
        co_await Engine::NextFrame();
        elapsed += world()->time().deltaTime;
    }
    // The last frame rarely lands on the end: the object ends exactly where it is going.
    if (_animationType == EAnimationType::ScaleUp) transform()->SetLocalScale(appearing ? _initialScale : _initialScale * 0.0f);
    SetCutoff(appearing ? maxY : minY);
    if (completed) completed();
}

} // namespace Garage::GarageScene::Decorations
