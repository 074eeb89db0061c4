#pragma once
// Taps on UI elements the way a player does: a touch at the middle of the element's rect on
// screen, played through the input script and the UI event system.
#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "core/ui/loading/LoadingScreen.h"

namespace HubTesting {

inline Engine::Vector2 ScreenCenterOf(const Engine::Component& element)
{
    auto* rect = dynamic_cast<const Engine::RectTransform*>(element.transform());
    if (!rect) return {};
    const auto corners = rect->GetWorldCorners();
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

// Until the loading screen has gone it takes every touch.
template <typename TRun>
bool WaitForLoadingScreen(Engine::World& world, TRun& run)
{
    auto* loading = run.template Resolve<UI::LoadingScreen>();
    return world.RunUntil([loading] { return !loading || !loading->IsVisible(); }, 600);
}

// Taps the element and lets a few frames pass so the click has landed.
inline void Tap(Engine::World& world, const Engine::Component& element)
{
    // The UI event system is made on first use; the window's player has one from the start.
    Engine::EventSystem::Of(world);
    Engine::InputScript::AddTo(world).Tap(world.time().unscaledTime + 0.02, ScreenCenterOf(element));
    world.StepFrames(6);
}

} // namespace HubTesting
