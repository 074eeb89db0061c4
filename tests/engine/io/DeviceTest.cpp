/*
 * Checks the device facts that the engine reports: language, memory, screen, network and audio
 * changes. Device keeps them as static state, with defaults that setters override until
 * ResetToDefaults. The fixture calls that reset after each test, so an override or a subscriber
 * can't reach the next one. Language is the one value here that also comes from environment
 * variables, which the tests replace for a limited scope.
 */
#include "engine/io/Device.h"
#include "tests/support/ScopedEnv.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;
using TestSupport::ScopedEnv;

namespace {

class DeviceTest : public ::testing::Test {
protected:
    // gtest runs this even when an ASSERT has ended the test body early.
    void TearDown() override { Device::ResetToDefaults(); }
};

} // namespace

TEST_F(DeviceTest, LanguageFromLocale)
{
    struct Case {
        const char* locale;
        const char* language;
    };
    // The encoding after the dot and the modifier after "@" don't count, and a bare "ru" is
    // enough. Chinese needs the region as well: CN gives simplified and TW traditional. An
    // unlisted code such as "xx" gives "Unknown", while "C" and "POSIX" count as English.
    const Case cases[] = {
        {"en_US.UTF-8", "English"}, {"de_DE.UTF-8", "German"},          {"ar_EG.UTF-8", "Arabic"},
        {"pt_BR", "Portuguese"},    {"fr_FR@euro", "French"},           {"ru", "Russian"},
        {"zh_CN.UTF-8", "ChineseSimplified"}, {"zh_TW.UTF-8", "ChineseTraditional"}, {"nb_NO.UTF-8", "Norwegian"},
        {"C", "English"},           {"POSIX", "English"},               {"C.UTF-8", "English"},
        {"xx_YY", "Unknown"},       {"", "English"},
    };
    for (const Case& c : cases) EXPECT_EQ(Device::LanguageFromLocale(c.locale), c.language) << c.locale;
}

TEST_F(DeviceTest, SystemLanguageReadsTheLocaleVariablesInOrder)
{
    // The two variables that could outrank LANG are unset first, or the settings of the machine
    // running the test would decide the result.
    ScopedEnv all("LC_ALL", nullptr);
    ScopedEnv messages("LC_MESSAGES", nullptr);
    ScopedEnv lang("LANG", "es_ES.UTF-8");
    EXPECT_EQ(Device::systemLanguage(), "Spanish");
    {
        // LANG still says es_ES here, so Italian proves that LC_ALL is looked at first. The
        // override ends with the block.
        ScopedEnv overriding("LC_ALL", "it_IT.UTF-8");
        EXPECT_EQ(Device::systemLanguage(), "Italian");
    }
    // An explicitly set language beats the environment, where LANG is still es_ES.
    Device::SetSystemLanguage("Arabic");
    EXPECT_EQ(Device::systemLanguage(), "Arabic");
}

TEST_F(DeviceTest, DesktopDefaultsAndOverrides)
{
    EXPECT_GT(Device::systemMemoryMB(), 0);
    EXPECT_FALSE(Device::isEditor());
    EXPECT_EQ(Device::internetReachability(), InternetReachability::ReachableViaLocalArea);
    EXPECT_EQ(Device::deepLink(), "");
    EXPECT_EQ(Device::displayRefreshRate(), 60);

    Device::SetSystemMemoryMB(6144);
    Device::SetScreenSize(720, 1280);
    Device::SetDisplayRefreshRate(120);
    Device::SetPlatformApiLevel(33);
    Device::SetInternetReachability(InternetReachability::NotReachable);
    Device::SetDeepLink("detailer://open/photo");
    EXPECT_EQ(Device::systemMemoryMB(), 6144);
    EXPECT_EQ(Device::screenWidth(), 720);
    EXPECT_EQ(Device::screenHeight(), 1280);
    EXPECT_EQ(Device::displayRefreshRate(), 120);
    EXPECT_EQ(Device::platformApiLevel(), 33);
    EXPECT_EQ(Device::internetReachability(), InternetReachability::NotReachable);
    EXPECT_EQ(Device::deepLink(), "detailer://open/photo");

    Device::ResetToDefaults();
    EXPECT_EQ(Device::screenWidth(), 1080);
    EXPECT_EQ(Device::deepLink(), "");

    EXPECT_EQ(Device::ParseInternetReachability("none"), InternetReachability::NotReachable);
    EXPECT_EQ(Device::ParseInternetReachability("carrier"), InternetReachability::ReachableViaCarrier);
    EXPECT_EQ(Device::ParseInternetReachability("lan"), InternetReachability::ReachableViaLocalArea);
    EXPECT_EQ(Device::ParseInternetReachability("wifi"), std::nullopt);
}

TEST_F(DeviceTest, AudioConfigurationChangedReachesSubscribersUntilReset)
{
    std::vector<bool> calls;
    // The callback writes to calls by reference, so calls is declared first and outlives the
    // subscription.
    ScopedSubscription subscription = Device::audioConfigurationChanged().Add([&](bool changed) { calls.push_back(changed); });
    Device::RaiseAudioConfigurationChanged(true);
    Device::RaiseAudioConfigurationChanged(false);
    EXPECT_EQ(calls, (std::vector<bool>{true, false}));
    // The reset drops the subscriber although its subscription object is still in scope, so the
    // third raise leaves the count at 2.
    Device::ResetToDefaults();
    Device::RaiseAudioConfigurationChanged(true);
    EXPECT_EQ(calls.size(), 2u);
}
