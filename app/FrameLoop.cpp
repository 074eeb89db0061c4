#include "app/FrameLoop.h"

#include "engine/core/World.h"
#include "engine/io/Application.h"
#include "engine/render/RenderSystem.h"

namespace App {

bool FrameLoop::KeepRunning(const Engine::World& world, int ran, int frames)
{
    return (frames < 0 || ran < frames) && !world.quitRequested() && !Engine::Application::isQuitRequested();
}

int FrameLoop::RunPaced(Engine::World& world, const Engine::RenderSystem& render, int frames, FramePacer& pacer)
{
    // The buffer swap waits for vsync where the display has it; the pacer holds the target
    // rate anyway.
    int ran = 0;
    while (KeepRunning(world, ran, frames)) {
        world.Tick(pacer.BeginFrame());
        // Read every frame: the game changes its target rate with the quality settings.
        pacer.EndFrame(render.quality().targetFrameRate());
        ++ran;
    }
    return ran;
}

int FrameLoop::RunFixedStep(Engine::World& world, int frames)
{
    int ran = 0;
    while (KeepRunning(world, ran, frames)) {
        world.Step();
        ++ran;
    }
    return ran;
}

} // namespace App
