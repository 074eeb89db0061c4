#include "app/UiGalleryCommand.h"

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiGallery.h"

namespace App {

int RunUiGalleryCommand(const AppOptions& options)
{
    const int width = Engine::RenderSystem::DefaultScreenWidth;
    const int height = Engine::RenderSystem::DefaultScreenHeight;
    if (options.headless) {
        if (options.screenshot.empty()) {
            Engine::Log::Error("--ui-gallery --headless needs --screenshot FILE");
            return 1;
        }
        return Engine::UiGallery::RenderToPng(options.screenshot, width, height) ? 0 : 1;
    }
    return Engine::UiGallery::RunWindowed(width, height, options.frames) ? 0 : 1;
}

} // namespace App
