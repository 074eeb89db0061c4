#pragma once
// A small scene that shows the renderer works: a lit sphere and a textured quad, one camera,
// one directional light, under the UI gallery and in render tests.
#include <string>

namespace Engine {

class World;

class TestScene {
public:
    // Builds the scene into the world's active scene.
    static void Build(World& world);
    // Renders the scene offscreen (EGL surfaceless) at the given size and writes a PNG.
    // False, with the reason logged, when no headless context exists or the file can't be written.
    static bool RenderToPng(const std::string& path, int width, int height);
};

} // namespace Engine
