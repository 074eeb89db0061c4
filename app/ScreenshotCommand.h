#pragma once
// `detailer --headless --screenshot FILE`: renders the engine's test scene offscreen at the
// game's screen size and writes it as PNG.
#include <string>

namespace App {

// 0 when the file was written, 1 otherwise (the reason is logged).
int RunScreenshotCommand(const std::string& path);

} // namespace App
