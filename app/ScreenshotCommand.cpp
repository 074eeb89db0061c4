/*
 * Hands the path to the engine's test scene and turns its yes-or-no answer into an exit code, true
 * giving 0.
 */
#include "app/ScreenshotCommand.h"

#include "engine/render/RenderSystem.h"
#include "engine/render/TestScene.h"

namespace App {

int RunScreenshotCommand(const std::string& path)
{
    const bool written = Engine::TestScene::RenderToPng(path, Engine::RenderSystem::DefaultScreenWidth,
                                                       Engine::RenderSystem::DefaultScreenHeight);
    return written ? 0 : 1;
}

} // namespace App
