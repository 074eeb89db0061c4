#pragma once
// Guesses the kind of device from the screen's aspect ratio (shorter side / longer side).
#include "core/ravkit/devicedetector/MobileDevices.h"

#include <utility>
#include <vector>

namespace Ravkit::Modules::MobileDeviceDetector {

class DeviceDetector {
public:
    static constexpr float MarginError = 0.1f;

    // Portrait width / height per device, tried in this order.
    static const std::vector<std::pair<MobileDevices, float>>& DevicesAspectRatiosPortrait();

    // The device's own screen.
    static MobileDevices Detect();
    // A screen of the given size in pixels, either orientation.
    static MobileDevices Detect(int width, int height);
};

} // namespace Ravkit::Modules::MobileDeviceDetector
