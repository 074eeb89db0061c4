/*
 * Ties the UI to a world: after late update it hooks the render pass in, fits the root canvases to
 * the screen and lays them out, so the overlay draws the sizes just computed.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/World.h"
#include "engine/io/Device.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderPass.h"

namespace Engine {

UiSystem::UiSystem(World& world) : _world(world) {}
UiSystem::~UiSystem() = default;

UiSystem& UiSystem::Of(World& world)
{
    if (auto* system = world.GetSystem<UiSystem>())
        return *system;
    return world.EmplaceSystem<UiSystem>(world);
}

Vector2 UiSystem::screenSize() const
{
    if (auto* render = _world.GetSystem<RenderSystem>())
        return Vector2(static_cast<float>(render->renderer().screenWidth()),
                       static_cast<float>(render->renderer().screenHeight()));
    return Vector2(static_cast<float>(Device::screenWidth()), static_cast<float>(Device::screenHeight()));
}

// A failed load is remembered, so later calls return null without trying again.
std::shared_ptr<Font> UiSystem::defaultFont()
{
    if (_defaultFont == nullptr && !_fontFailed) {
        _defaultFont = Font::LoadDefault();
        _fontFailed = _defaultFont == nullptr; // logged once by the loader
    }
    return _defaultFont;
}

void UiSystem::RebuildLayout()
{
    const Vector2 screen = screenSize();
    for (Canvas* canvas : Canvas::RootCanvases(_world)) {
        // The canvas takes its screen size first, since the layout below it is worked out from
        // that size.
        canvas->FitToScreen(screen);
        if (RectTransform* rt = canvas->rectTransform())
            LayoutRebuilder::Rebuild(*rt);
    }
}

// Does nothing until the world has a RenderSystem, so it is tried on each update; once _pass is
// set, it cannot register twice.
void UiSystem::AttachRenderPass()
{
    if (_pass != nullptr)
        return;
    auto* render = _world.GetSystem<RenderSystem>();
    if (render == nullptr)
        return;
    _pass = std::make_unique<UiRenderPass>(_world);
    // The callback holds a bare pointer, so _pass must live as long as the render system may call
    // it.
    render->AddOverlayPass([pass = _pass.get()](IRenderer& renderer) { pass->Draw(renderer); });
}

void UiSystem::OnAfterLateUpdate()
{
    AttachRenderPass();
    RebuildLayout();
}

} // namespace Engine
