/*
 * Shows the widget gallery along one of two paths that share the default screen size. Headless
 * leaves the whole render to the gallery and turns its result into an exit code. Otherwise a
 * window is opened, a world is built around it, and the paced loop runs for the requested frames.
 */
#include "app/UiGalleryCommand.h"

#include "app/FrameLoop.h"
#include "app/FramePacer.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlInputSource.h"
#include "engine/render/GlesRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiGallery.h"

#include <memory>
#include <string>

namespace App {

namespace {

int RunWindowed(int width, int height, int frames)
{
    std::string error;
    std::unique_ptr<Engine::GlesRenderer> renderer =
        Engine::GlesRenderer::CreateWindowed("detailer - UI gallery", width, height, &error);
    // Checked before the world exists, so a failed window ends the command with nothing else set
    // up.
    if (renderer == nullptr) {
        Engine::Log::Error("No window could be opened: " + error);
        return 1;
    }
    Engine::World world;
    world.CreateScene("UI Gallery").Start();
    // The window's events: the widgets answer the mouse and closing the window quits.
    Engine::InputSystem::Of(world).AddSource(std::make_unique<Engine::SdlInputSource>());
    // The render system takes over the renderer here, leaving `renderer` null; the loop below
    // draws through the returned reference.
    auto& render = world.AddSystem(std::make_unique<Engine::RenderSystem>(world, std::move(renderer)));
    Engine::UiGallery::Build(world);
    FramePacer pacer;
    FrameLoop::RunPaced(world, render, frames, pacer);
    return 0;
}

} // namespace

int RunUiGalleryCommand(const AppOptions& options)
{
    const int width = Engine::RenderSystem::DefaultScreenWidth;
    const int height = Engine::RenderSystem::DefaultScreenHeight;
    if (options.headless) {
        // Without a window the PNG is the only result, so a missing path is refused before
        // rendering.
        if (options.screenshot.empty()) {
            Engine::Log::Error("--ui-gallery --headless needs --screenshot FILE");
            return 1;
        }
        return Engine::UiGallery::RenderToPng(options.screenshot, width, height) ? 0 : 1;
    }
    return RunWindowed(width, height, options.frames);
}

} // namespace App
