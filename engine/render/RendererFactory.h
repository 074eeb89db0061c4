#pragma once
// Picks a backend for the app: a window when there is a display, otherwise offscreen OpenGL ES
// on EGL surfaceless, otherwise the null renderer. Each step down is logged as a warning.
#include "engine/render/IRenderer.h"

#include <memory>
#include <string>

namespace Engine {

enum class RendererKind { Window, Headless, Null };

class RendererFactory {
public:
    static std::unique_ptr<IRenderer> Create(RendererKind kind, int screenWidth, int screenHeight,
                                             const std::string& windowTitle);
};

} // namespace Engine
