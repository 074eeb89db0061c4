/*
 * Checks the flags, builds a bare world with one scene and a renderer, loads a single car into it,
 * poses it, and then either keeps a window open or captures one picture. Each step that fails logs
 * its reason and returns 1 at once, so the later steps can rely on the earlier ones. The car has
 * to be loaded before it is framed and dressed, and dressed before the short settling time runs.
 */
#include "app/CarViewerCommand.h"

#include "app/FrameLoop.h"
#include "app/FramePacer.h"
#include "app/GameRenderer.h"
#include "car/CarLoaderHandle.h"
#include "content/cars/CarViewer.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlInputSource.h"
#include "engine/render/RenderSystem.h"

#include <memory>

namespace App {

namespace {

// Frames a car may take from request to ready before the view gives up.
constexpr int MaxLoadFrames = 600;

} // namespace

int RunCarViewerCommand(const AppOptions& options)
{
    const std::optional<Content::ECarView> view = Content::CarViewer::ParseView(options.camera);
    if (!view) {
        Engine::Log::Error("--camera takes front, side, back, interior, lamp, mirror or window, not " + options.camera);
        return 1;
    }
    if (options.headless && options.screenshot.empty()) {
        Engine::Log::Error("--view-car --headless needs --screenshot FILE");
        return 1;
    }
    Engine::World world;
    world.CreateScene("Car View").Start();
    auto& render = world.AddSystem(std::make_unique<Engine::RenderSystem>(world, GameRenderer::Create(options.headless)));
    render.SetDrawEveryFrame(render.renderer().windowed());
    // Closing the window ends the view.
    Engine::InputSystem::Of(world).AddSource(std::make_unique<Engine::SdlInputSource>());

    const std::optional<Content::ECarViewState> state = Content::CarViewer::ParseState(options.carState);
    if (!state) {
        Engine::Log::Error("--car-state takes clean, dirty, foamed, half-washed, cracked, shattered, replaced, paintwork or paintwork-done, not " +
                           options.carState);
        return 1;
    }
    Content::CarViewer viewer(world);
    const auto handle = viewer.Show(options.viewCar, Content::CarViewer::JobFor(options.viewCar, *state));
    // A handle can complete without a car, so both are tested. An empty FailReason is reported as
    // running out of frames.
    if (!world.RunUntil([&] { return handle->Completed; }, MaxLoadFrames) || !handle->Car) {
        Engine::Log::Error("The car " + options.viewCar + " did not load: " +
                           (handle->FailReason.empty() ? std::string("it was not ready in time") : handle->FailReason));
        return 1;
    }
    if (!viewer.Frame(*view)) {
        Engine::Log::Error("The car " + options.viewCar + " has nothing to frame for --camera " + options.camera);
        return 1;
    }
    viewer.Dress(*state);
    // Doors swing and tweens settle before the picture.
    world.StepSeconds(0.5);

    // In a window the screenshot path is not used, and the result is 0 however the loop ended.
    if (!options.headless) {
        FramePacer pacer;
        FrameLoop::RunPaced(world, render, options.frames, pacer);
        return 0;
    }
    if (render.renderer().backendName() == "null") {
        Engine::Log::Error("No screenshot: no OpenGL ES context could be made for " + options.screenshot);
        return 1;
    }
    bool written = false;
    // The capture is only requested here. The callback has to run by the end of the single Step
    // below, or written stays false and the command returns 1.
    render.CaptureScreenshot(options.screenshot, [&](bool ok) { written = ok; });
    world.Step();
    if (written)
        Engine::Log::Info("Wrote " + options.screenshot);
    return written ? 0 : 1;
}

} // namespace App
