/*
 * Update places the element between two stored positions by a sine of the engine's time, so it
 * slows down at both ends. No progress is kept between frames.
 */
#include "core/ui/layout/UIElementAnchorPosAB.h"

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace UI {

void UIElementAnchorPosAB::CaptureA()
{
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform()))
        _anchoredPosA = rect->anchoredPosition();
}

void UIElementAnchorPosAB::CaptureB()
{
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform()))
        _anchoredPosB = rect->anchoredPosition();
}

void UIElementAnchorPosAB::Update()
{
    auto* rect = dynamic_cast<Engine::RectTransform*>(transform());
    if (!rect)
        return;
    // Maps the sine from -1..1 to 0..1; at time 0 the result is 0.5, halfway between A and B.
    const float t = Engine::Mathf::Clamp01((std::sin(Engine::Time::time() * 4.0f) + 1.0f) * 0.5f);
    rect->SetAnchoredPosition(_anchoredPosA + (_anchoredPosB - _anchoredPosA) * t);
}

} // namespace UI
