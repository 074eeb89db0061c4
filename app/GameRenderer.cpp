/*
 * Maps the headless flag to a renderer kind, has the engine's factory build it at the default
 * screen size, and registers the game's shaders on it before ownership passes to the caller.
 */
#include "app/GameRenderer.h"

#include "content/ContentCatalogue.h"
#include "engine/render/IRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RendererFactory.h"

namespace App {

std::unique_ptr<Engine::IRenderer> GameRenderer::Create(bool headless)
{
    const Engine::RendererKind kind = headless ? Engine::RendererKind::Headless : Engine::RendererKind::Window;
    std::unique_ptr<Engine::IRenderer> renderer = Engine::RendererFactory::Create(
        kind, Engine::RenderSystem::DefaultScreenWidth, Engine::RenderSystem::DefaultScreenHeight, WindowTitle);
    Content::RegisterShaders(renderer->shaders());
    return renderer;
}

} // namespace App
