#pragma once
// Taps on UI elements the way a player does: a touch at the middle of the element's rect on
// screen, played through the input script and the UI event system.
#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/ui/RectTransform.h"

namespace HubTesting {

inline Engine::Vector2 ScreenCenterOf(const Engine::Component& element)
{
    auto* rect = dynamic_cast<const Engine::RectTransform*>(element.transform());
    if (!rect) return {};
    const auto corners = rect->GetWorldCorners();
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

// Taps the element and lets a few frames pass so the click has landed.
inline void Tap(Engine::World& world, const Engine::Component& element)
{
    Engine::InputScript::AddTo(world).Tap(world.time().unscaledTime + 0.02, ScreenCenterOf(element));
    world.StepFrames(6);
}

} // namespace HubTesting
