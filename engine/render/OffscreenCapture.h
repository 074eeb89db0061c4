#pragma once
// Builds a scene into a fresh world with a headless GLES renderer, draws one frame and writes
// the screen as PNG (the --screenshot style commands).
#include <functional>
#include <string>

namespace Engine {

class World;

class OffscreenCapture {
public:
    // False, with the reason logged, when no headless context exists or the file can't be written.
    static bool RenderToPng(const std::string& path, int width, int height, const std::string& sceneName,
                            const std::function<void(World&)>& build);
};

} // namespace Engine
