/*
 * Saves the rendered frame as a PNG on a key press or a direct call to Screenshot. Update builds a
 * file name from the clock, and Screenshot starts a routine that waits for the end of the frame,
 * reads the picture, encodes it and writes it. A failed capture or write is logged and ends that
 * attempt.
 */
#include "core/utils/ScreenshotTool.h"

#include "core/input/IKeyboard.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/di/DiContainer.h"
#include "engine/io/Application.h"
#include "engine/io/File.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"

namespace Utils {

void ScreenshotTool::Inject(Engine::DiContainer& container)
{
    // Without a keyboard the pointer is null and Update ignores the key, while direct calls to
    // Screenshot still work.
    _keyboard = container.TryResolve<Core::UserInput::IKeyboard>();
}

void ScreenshotTool::Update()
{
    // The name is only as fine as one second, so two captures within the same second share a path.
    if (_keyboard && _keyboard->GetKeyDown(Core::UserInput::EKeyCode::P))
        Screenshot("QZV_" + Engine::Clock::Now().ToString("yyyy-MM-dd-HH-mm-ss"));
}

void ScreenshotTool::Screenshot(const std::string& filename)
{
    Engine::Log::Info("Capturing: " + filename);
    StartRoutine(Co_CaptureScreenshoot(filename));
}

// The name is taken by value because it is still needed after the wait, when the caller's string
// may be gone.
Engine::Routine ScreenshotTool::Co_CaptureScreenshoot(std::string filename)
{
    co_await Engine::WaitForEndOfFrame();
    auto* render = world()->GetSystem<Engine::RenderSystem>();
    std::shared_ptr<Engine::Texture2D> texture = render ? render->CaptureScreenshotAsTexture() : nullptr;
    if (!texture) {
        Engine::Log::Error("Nothing was drawn to capture: " + filename);
        co_return;
    }
    const std::vector<std::uint8_t> png = texture->EncodeToPNG();
    const std::string path = Engine::Application::persistentDataPath() + "/" + filename + ".png";
    if (const auto status = Engine::File::WriteAllBytesAtomic(path, png); !status)
        Engine::Log::Error("Couldn't write screenshot " + path + ": " + status.Error);
}

} // namespace Utils
