/*
 * Opens a window with an OpenGL ES context and serves it through the GlContext interface. Create()
 * starts SDL video, turns away drivers that show nothing, sizes the window with FitWindowSize()
 * and makes the context; a failed step returns nullptr with the reason in `error`. Once the object
 * exists, its destructor undoes however much of that was done.
 */
#include "engine/render/gles/SdlWindowContext.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

namespace Engine {

void FitWindowSize(int screenWidth, int screenHeight, int maxWidth, int maxHeight, int& width, int& height)
{
    double scale = 1.0;
    // One scale for both sides keeps the aspect: 1080x1920 within 1728x960 gives min(1, 1.6, 0.5)
    // = 0.5, so 540x960. A limit of zero or less leaves the size unscaled.
    if (maxWidth > 0 && maxHeight > 0)
        scale = std::min({1.0, static_cast<double>(maxWidth) / screenWidth, static_cast<double>(maxHeight) / screenHeight});
    width = std::max(1, static_cast<int>(screenWidth * scale));
    height = std::max(1, static_cast<int>(screenHeight * scale));
}

bool HasDisplay(const char* videoDriver)
{
    if (videoDriver == nullptr)
        return false;
    const std::string_view driver(videoDriver);
    return driver != "offscreen" && driver != "dummy";
}

std::unique_ptr<SdlWindowContext> SdlWindowContext::Create(const std::string& title, int screenWidth, int screenHeight,
                                                           std::string* error)
{
    auto fail = [&](const std::string& what) {
        if (error != nullptr)
            *error = what + ": " + SDL_GetError();
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return fail("SDL video init failed");
    // Without a display SDL falls back to drivers that show nothing; the game then runs headless.
    if (!HasDisplay(SDL_GetCurrentVideoDriver())) {
        // The message is built before the quit below, while SDL still has a driver to name.
        if (error != nullptr)
            *error = std::string("no display (SDL video driver ") + SDL_GetCurrentVideoDriver() + ")";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    // Leave room for the desktop's panels and the title bar.
    SDL_Rect usable{0, 0, 0, 0};
    // If this fails, the zero rectangle gives zero limits and the window keeps the full screen
    // size.
    SDL_GetDisplayUsableBounds(0, &usable);
    int width = 0;
    int height = 0;
    FitWindowSize(screenWidth, screenHeight, usable.w * 9 / 10, usable.h * 9 / 10, width, height);

    // From here the destructor balances SDL_InitSubSystem(), so later failures just return; fail()
    // reads SDL's error before that cleanup runs.
    std::unique_ptr<SdlWindowContext> result(new SdlWindowContext());
    result->_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                       SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI);
    if (result->_window == nullptr)
        return fail("SDL window creation failed");
    result->_context = SDL_GL_CreateContext(result->_window);
    if (result->_context == nullptr)
        return fail("OpenGL ES 3.0 context creation failed");
    // Applies to the current context, which SDL_GL_CreateContext() has just made this one.
    SDL_GL_SetSwapInterval(1);
    return result;
}

SdlWindowContext::~SdlWindowContext()
{
    if (_context != nullptr)
        SDL_GL_DeleteContext(_context);
    if (_window != nullptr)
        SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindowContext::IsCurrent() const
{
    // SDL tracks the current context per thread, so this is false on a thread where the context is
    // not current.
    return _context != nullptr && SDL_GL_GetCurrentContext() == _context;
}

bool SdlWindowContext::MakeCurrent()
{
    return SDL_GL_MakeCurrent(_window, _context) == 0;
}

void SdlWindowContext::SwapBuffers()
{
    SDL_GL_SwapWindow(_window);
}

int SdlWindowContext::DrawableWidth() const
{
    // Counted in pixels, which can exceed the window's size on a high-DPI display.
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_window, &width, &height);
    return width;
}

int SdlWindowContext::RefreshRate() const
{
    SDL_DisplayMode mode{};
    // Asked on each call, so the answer follows a window moved to another display; 0 means the
    // rate is unknown.
    const int display = SDL_GetWindowDisplayIndex(_window);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0)
        return 0;
    return mode.refresh_rate > 0 ? mode.refresh_rate : 0;
}

int SdlWindowContext::DrawableHeight() const
{
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_window, &width, &height);
    return height;
}

} // namespace Engine
