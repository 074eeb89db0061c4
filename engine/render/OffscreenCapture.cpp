/*
 * Steps a temporary world once to turn a scene into a PNG. The renderer is created first, so a
 * failure returns before any world exists, and then moves into the RenderSystem. The capture is
 * requested before the step that draws the frame.
 */
#include "engine/render/OffscreenCapture.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/GlesRenderer.h"
#include "engine/render/RenderSystem.h"

namespace Engine {

bool OffscreenCapture::RenderToPng(const std::string& path, int width, int height, const std::string& sceneName,
                                   const std::function<void(World&)>& build)
{
    std::string error;
    std::unique_ptr<GlesRenderer> renderer = GlesRenderer::CreateHeadless(width, height, &error);
    if (renderer == nullptr) {
        Log::Error("Headless rendering is not available: " + error);
        return false;
    }
    Log::Info("Rendering " + sceneName + " on " + renderer->deviceDescription());
    World world;
    world.CreateScene(sceneName).Start();
    auto& system = world.AddSystem(std::make_unique<RenderSystem>(world, std::move(renderer)));
    build(world);
    // Stays false unless the callback reports success, so a capture that doesn't complete by the
    // return counts as failed.
    bool written = false;
    system.CaptureScreenshot(path, [&](bool ok) { written = ok; });
    world.Step();
    if (written)
        Log::Info("Wrote " + path);
    return written;
}

} // namespace Engine
