#pragma once
// Whether the game's boot has ended: the main scene is up and the loading overlay is gone.
// Developer tools that act "after the boot" wait for this.
namespace UI {
class LoadingScreen;
}

namespace Services {

struct BootEnd {
    static constexpr const char* MainSceneName = "Main";
    static constexpr float WaitLimitSeconds = 60.0f;

    // loadingScreen may be null (no overlay to wait for).
    static bool Reached(const UI::LoadingScreen* loadingScreen);
};

} // namespace Services
