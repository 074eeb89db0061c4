#pragma once
// A current OpenGL ES 3.0 context and what it presents to (a window, or nothing when headless).

namespace Engine {

class GlContext {
public:
    virtual ~GlContext() = default;

    virtual bool MakeCurrent() = 0;
    virtual bool IsCurrent() const = 0;
    // Shows the window's back buffer; headless contexts have nothing to show.
    virtual void SwapBuffers() {}
    // Size of the default framebuffer in pixels; 0 x 0 when there is none.
    virtual int DrawableWidth() const { return 0; }
    virtual int DrawableHeight() const { return 0; }
    // Refresh rate of the display shown on, in Hz; 0 when unknown or headless.
    virtual int RefreshRate() const { return 0; }
};

} // namespace Engine
