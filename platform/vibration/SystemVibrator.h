#pragma once
// The vibrator service the device offers. On the desktop it is a DesktopVibrator; tests and the
// headless player may put another in its place.
#include "platform/vibration/IVibrator.h"

#include <memory>

namespace Platform {

class SystemVibrator {
public:
    static IVibrator& Get();
    // Returns the one it replaced.
    static std::unique_ptr<IVibrator> Replace(std::unique_ptr<IVibrator> vibrator);
};

} // namespace Platform
