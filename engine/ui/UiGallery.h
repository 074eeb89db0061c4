#pragma once
// A scene that shows every UI widget over the renderer's test scene, so the toolkit can be
// looked at: the app's `--ui-gallery` flag runs it in a window, or with `--headless --screenshot
// FILE` writes it as a picture.
#include <string>

namespace Engine {

class World;

class UiGallery {
public:
    // Builds the 3D test scene and the gallery canvas into the world's active scene, with the
    // world's event system, so its widgets answer the input.
    static void Build(World& world);
    // Renders the gallery offscreen at the given size and writes a PNG; false (logged) when
    // no headless context exists or the file can't be written.
    static bool RenderToPng(const std::string& path, int width, int height);
};

} // namespace Engine
