#pragma once
// The frame loops of the executable. Windowed: the world advances by the pacer's frame time and
// the pacer holds the quality settings' target frame rate; headless: fixed 1/60 s steps. Both
// stop at the frame bound (frames < 0: none), the world's quit request or the app's.
#include "app/FramePacer.h"

namespace Engine {
class RenderSystem;
class World;
} // namespace Engine

namespace App {

class FrameLoop {
public:
    static bool KeepRunning(const Engine::World& world, int ran, int frames);
    // Both return the frames run.
    static int RunPaced(Engine::World& world, const Engine::RenderSystem& render, int frames, FramePacer& pacer);
    static int RunFixedStep(Engine::World& world, int frames);
};

} // namespace App
