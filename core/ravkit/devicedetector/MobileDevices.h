/*
 * Device kinds the detector can answer; Unknown means no ratio matched.
 */
#pragma once

namespace Ravkit::Modules::MobileDeviceDetector {

enum class MobileDevices {
    Unknown = 0,
    IPhone = 1,
    IPhoneX = 2,
    IPad = 3,
};

} // namespace Ravkit::Modules::MobileDeviceDetector
