#pragma once
// Boots the World with the game's composition root and runs the frame loop: in the window,
// drawn every frame and paced by the display, or headless on a fixed 1/60 s step without
// drawing. `--screenshot` writes the game's last frame when the loop ends.
#include "app/AppOptions.h"

namespace Engine {
class RenderSystem;
class World;
} // namespace Engine

namespace App {

class GameHost {
public:
    // Frames a headless run takes when --frames does not say: two seconds of game time.
    static constexpr int DefaultHeadlessFrames = 120;

    explicit GameHost(AppOptions options) : _options(std::move(options)) {}
    // The process exit code: 0; 1 when a requested screenshot or save dump could not be written; the
    // scripted player's code (3) when it did not play its jobs through.
    int Run();

private:
    // Both return the frames run; they stop at the --frames bound or a quit request.
    int RunWindowed(Engine::World& world, Engine::RenderSystem& render) const;
    int RunHeadless(Engine::World& world) const;

    AppOptions _options;
};

} // namespace App
