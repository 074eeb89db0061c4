/*
 * Works as a chain of attempts: a failed one either rewrites the requested kind or falls out of
 * its block, so the last return is reached whenever nothing earlier gave a renderer.
 */
#include "engine/render/RendererFactory.h"

#include "engine/core/Log.h"
#include "engine/render/GlesRenderer.h"
#include "engine/render/NullRenderer.h"

namespace Engine {

std::unique_ptr<IRenderer> RendererFactory::Create(RendererKind kind, int screenWidth, int screenHeight,
                                                   const std::string& windowTitle)
{
    std::string error;
    if (kind == RendererKind::Window) {
        if (auto renderer = GlesRenderer::CreateWindowed(windowTitle, screenWidth, screenHeight, &error))
            return renderer;
        Log::Warning("No window (" + error + "); rendering offscreen");
        // Lets the next block run for a failed window request too; left as Window, the kind would
        // skip straight to the null renderer.
        kind = RendererKind::Headless;
    }
    if (kind == RendererKind::Headless) {
        if (auto renderer = GlesRenderer::CreateHeadless(screenWidth, screenHeight, &error))
            return renderer;
        Log::Warning("No headless OpenGL ES (" + error + "); using the null renderer");
    }
    return std::make_unique<NullRenderer>(screenWidth, screenHeight);
}

} // namespace Engine
