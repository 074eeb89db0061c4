#pragma once
// `detailer --view-car ID [--camera front|side|back|interior] [--headless --screenshot FILE]`:
// one catalogue car on a floor, in a window or rendered offscreen to a PNG.
#include "app/AppOptions.h"

namespace App {

// 0 on success, 1 otherwise (the reason is logged).
int RunCarViewerCommand(const AppOptions& options);

} // namespace App
