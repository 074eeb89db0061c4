#pragma once
// Boots the World with the game's composition root and runs the frame loop: fixed-step
// headless, or paced by the window.
#include "app/AppOptions.h"

namespace App {

class GameHost {
public:
    explicit GameHost(AppOptions options) : _options(std::move(options)) {}
    int Run();

private:
    AppOptions _options;
};

} // namespace App
