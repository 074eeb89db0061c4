#include "app/GameHost.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <chrono>
#include <cstdio>

namespace App {

int GameHost::Run()
{
    const auto started = std::chrono::steady_clock::now();
    Engine::World world;
    Engine::Scene& boot = world.CreateScene("Boot");
    boot.Start();

    // Without a window the run is bounded: the default is two seconds of game time.
    const int frames = _options.frames >= 0 ? _options.frames : 120;
    int ran = 0;
    while (ran < frames && !world.quitRequested()) {
        world.Step();
        ++ran;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("detailer: ran %d frames (%.2f s game time) in %.3f s, %d scenes\n", ran, world.time().time, seconds,
                static_cast<int>(world.scenes().size()));
    return 0;
}

} // namespace App
