/*
 * Turns the screen size into a ratio that does not depend on orientation and returns the first
 * listed device close to it.
 */
#include "core/ravkit/devicedetector/DeviceDetector.h"

#include "engine/io/Device.h"

#include <cmath>

namespace Ravkit::Modules::MobileDeviceDetector {

const std::vector<std::pair<MobileDevices, float>>& DeviceDetector::DevicesAspectRatiosPortrait()
{
    static const std::vector<std::pair<MobileDevices, float>> ratios = {
        {MobileDevices::IPhone, 0.5625f},
        {MobileDevices::IPhoneX, 0.46182266f},
        {MobileDevices::IPad, 0.75f},
    };
    return ratios;
}

MobileDevices DeviceDetector::Detect()
{
    return Detect(Engine::Device::screenWidth(), Engine::Device::screenHeight());
}

MobileDevices DeviceDetector::Detect(int width, int height)
{
    if (width <= 0 || height <= 0)
        return MobileDevices::Unknown;
    const float ratio = height >= width ? static_cast<float>(width) / static_cast<float>(height)
                                        : static_cast<float>(height) / static_cast<float>(width);
    // Order matters because the ranges overlap. 1080 x 2160 gives 0.5, within 0.1 of both phones,
    // and becomes IPhone; 1125 x 2436 gives 0.4618, about 0.1007 from the first, and becomes
    // IPhoneX.
    for (const auto& [device, portraitRatio] : DevicesAspectRatiosPortrait()) {
        if (std::fabs(portraitRatio - ratio) < MarginError)
            return device;
    }
    return MobileDevices::Unknown;
}

} // namespace Ravkit::Modules::MobileDeviceDetector
