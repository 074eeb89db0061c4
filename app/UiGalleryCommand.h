#pragma once
// `detailer --ui-gallery [--headless --screenshot FILE]`: every UI widget on one screen, in a
// window or rendered offscreen to a PNG.
#include "app/AppOptions.h"

namespace App {

// 0 on success, 1 otherwise (the reason is logged).
int RunUiGalleryCommand(const AppOptions& options);

} // namespace App
