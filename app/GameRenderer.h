#pragma once
// The renderer the game draws with: the window, or offscreen OpenGL ES headless (the factory
// steps down and says so), with the game's own shaders registered next to the engine's.
#include <memory>

namespace Engine {
class IRenderer;
} // namespace Engine

namespace App {

class GameRenderer {
public:
    static constexpr const char* WindowTitle = "detailer";

    static std::unique_ptr<Engine::IRenderer> Create(bool headless);
};

} // namespace App
