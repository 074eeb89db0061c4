#pragma once
// OpenGL ES 3.0 context in an SDL2 window. The game's screen keeps its portrait size; the
// window is that size scaled down to fit the desktop.
#include "engine/render/gles/GlContext.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace Engine {

class SdlWindowContext final : public GlContext {
public:
    static std::unique_ptr<SdlWindowContext> Create(const std::string& title, int screenWidth, int screenHeight,
                                                    std::string* error = nullptr);
    ~SdlWindowContext() override;
    SdlWindowContext(const SdlWindowContext&) = delete;
    SdlWindowContext& operator=(const SdlWindowContext&) = delete;

    bool MakeCurrent() override;
    bool IsCurrent() const override;
    void SwapBuffers() override;
    int DrawableWidth() const override;
    int DrawableHeight() const override;
    int RefreshRate() const override;

    SDL_Window* Window() const { return _window; }

private:
    SdlWindowContext() = default;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

// False for SDL's video drivers that show nothing (offscreen, dummy).
bool HasDisplay(const char* videoDriver);

// Largest size with the screen's aspect that fits in (maxWidth, maxHeight), never above the
// screen size itself.
void FitWindowSize(int screenWidth, int screenHeight, int maxWidth, int maxHeight, int& width, int& height);

} // namespace Engine
