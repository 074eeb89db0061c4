/*
 * Pins how a screen size is turned into a device: the shorter side over the longer is compared
 * with a table of portrait ratios, and the first entry close enough wins. Most checks pass sizes
 * directly. The last test goes through the engine's static screen size, which it must put back
 * afterwards.
 */
#include "core/ravkit/devicedetector/DeviceDetector.h"

#include "engine/io/Device.h"

#include <gtest/gtest.h>

using namespace Ravkit::Modules::MobileDeviceDetector;

namespace {

struct ScreenCase {
    int width, height;
    MobileDevices expected;
};

TEST(DeviceDetector, DetectsByShorterOverLongerSide)
{
    // The 2700 and 2800 rows bracket IPhoneX's lower edge: 0.4618 - 0.3704 = 0.091 still matches,
    // 0.4618 - 0.3571 = 0.105 does not.
    const ScreenCase cases[] = {
        {1080, 2400, MobileDevices::IPhoneX}, // 0.45
        {1080, 1920, MobileDevices::IPhone},  // 0.5625
        {1536, 2048, MobileDevices::IPad},    // 0.75
        {1440, 1440, MobileDevices::Unknown}, // 1.0
        {2400, 1080, MobileDevices::IPhoneX}, // landscape reads the same
        {2048, 1536, MobileDevices::IPad},
        {1170, 2532, MobileDevices::IPhoneX}, // 0.4621: just outside IPhone's margin
        {1000, 1520, MobileDevices::IPhone},  // 0.658: within both IPhone's and IPad's, IPhone comes first
        {1000, 2700, MobileDevices::IPhoneX}, // 0.370
        {1000, 2800, MobileDevices::Unknown}, // 0.357
        {1000, 1180, MobileDevices::IPad},    // 0.847
        {1000, 1176, MobileDevices::Unknown}, // 0.850
        {100, 400, MobileDevices::Unknown},   // 0.25
        {0, 0, MobileDevices::Unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DeviceDetector::Detect(c.width, c.height), c.expected) << c.width << "x" << c.height;
}

TEST(DeviceDetector, RatiosInOrder)
{
    // Order is part of the behaviour: swapping IPhone and IPad here would change the answer for
    // 1000x1520, which both accept.
    const auto& ratios = DeviceDetector::DevicesAspectRatiosPortrait();
    ASSERT_EQ(ratios.size(), 3u);
    EXPECT_EQ(ratios[0].first, MobileDevices::IPhone);
    EXPECT_EQ(ratios[1].first, MobileDevices::IPhoneX);
    EXPECT_EQ(ratios[2].first, MobileDevices::IPad);
    EXPECT_FLOAT_EQ(ratios[1].second, 0.46182266f);
}

} // namespace

namespace {

TEST(DeviceDetector, DetectReadsTheDeviceScreen)
{
    Engine::Device::SetScreenSize(1536, 2048);
    EXPECT_EQ(DeviceDetector::Detect(), MobileDevices::IPad);
    Engine::Device::SetScreenSize(2400, 1080);
    EXPECT_EQ(DeviceDetector::Detect(), MobileDevices::IPhoneX);
    // The screen size is static state, so without this reset later tests would start with
    // 2400x1080.
    Engine::Device::ResetToDefaults();
}

} // namespace
