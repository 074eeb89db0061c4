/*
 * Checks which vibration calls reach the platform for each feedback strength. On Android the
 * manager goes through a bridge with static state to the system vibrator, which the fixture swaps
 * for a desktop one that records what was played; the API level decides between effects with
 * amplitudes and the older calls without them. The iOS controller is checked alone against a
 * recording plugin. The level and the player's setting are read at the call, so tests change them
 * between calls.
 */
#include "core/haptics/AndroidVibrationsImplementation.h"
#include "core/haptics/IOSVibrationsController.h"
#include "core/haptics/VibrationsManager.h"

#include "engine/core/Scene.h"
#include "engine/io/Device.h"
#include "platform/vibration/DesktopVibrator.h"
#include "platform/vibration/SystemVibrator.h"
#include "tests/support/FrameDriver.h"

#include <string>
#include <vector>

using namespace Core;
using Engine::Device;
using Platform::DesktopVibrator;
using Platform::PlayedVibration;
using Platform::VibrationEffect;
using Kind = Platform::PlayedVibration::EKind;

namespace {

class VibrationsTest : public Engine::Testing::FrameDriver {
protected:
    VibrationsTest()
    {
        AndroidVibrationsImplementation::Disconnect();
        auto vibrator = std::make_unique<DesktopVibrator>();
        // Ownership moves into SystemVibrator on the next line, so the raw pointer is taken first;
        // it is good until the destructor puts the previous vibrator back.
        _vibrator = vibrator.get();
        _previous = Platform::SystemVibrator::Replace(std::move(vibrator));
    }
    ~VibrationsTest() override
    {
        Platform::SystemVibrator::Replace(std::move(_previous));
        Device::ResetToDefaults();
        AndroidVibrationsImplementation::Disconnect();
    }

    VibrationsManager* MakeManager()
    {
        auto* manager = Create("VibrationsManager")->AddComponent<VibrationsManager>();
        // Passes a function and not a value, so flipping _vibrationsOn later affects a manager
        // that already exists.
        manager->SetVibrationsSetting([this] { return _vibrationsOn; });
        return manager;
    }

    static PlayedVibration Effect(std::vector<int64_t> timings, std::vector<int> amplitudes)
    {
        // The last field is the index to repeat from; -1 plays the pattern once.
        return {Kind::Effect, VibrationEffect{std::move(timings), std::move(amplitudes), -1}};
    }
    static PlayedVibration Legacy(Kind kind, std::vector<int64_t> timings)
    {
        return {kind, VibrationEffect{std::move(timings), {}, -1}};
    }

    DesktopVibrator* _vibrator = nullptr;
    std::unique_ptr<Platform::IVibrator> _previous;
    bool _vibrationsOn = true;
};

TEST_F(VibrationsTest, PatternsWithAmplitudesFromLevel26)
{
    Device::SetPlatformApiLevel(26);
    auto* manager = MakeManager();
    manager->Success();
    manager->Light();
    manager->Medium();
    manager->Heavy();
    // Timings alternate off and on, starting with off: {0, 50, 0, 250} waits 0 ms, buzzes 50 ms,
    // waits 0 ms and buzzes 250 ms, 300 ms in all. Amplitudes pair up with the timings, with 0 for
    // the pauses, so 96 goes with the short pulse and 48 with the long one.
    EXPECT_EQ(_vibrator->Played(), (std::vector<PlayedVibration>{
                                       Effect({0, 50, 0, 250}, {0, 96, 0, 48}),
                                       Effect({0, 30}, {0, 48}),
                                       Effect({0, 30}, {0, 96}),
                                       Effect({0, 30}, {0, 140}),
                                   }));
    EXPECT_EQ(_vibrator->Played().front().DurationMilliseconds(), 300);
}

TEST_F(VibrationsTest, OldFullStrengthCallsBelowLevel26)
{
    // 25 is the last level before effects exist; 0 and -1 must fall on the old side too.
    for (int level : {25, 0, -1}) {
        Device::SetPlatformApiLevel(level);
        _vibrator->ClearPlayed();
        auto* manager = MakeManager();
        manager->Heavy();
        manager->Success();
        EXPECT_EQ(_vibrator->Played(), (std::vector<PlayedVibration>{
                                           Legacy(Kind::LegacyOneShot, {0, 30}),
                                           Legacy(Kind::LegacyPattern, {0, 50, 0, 250}),
                                       }))
            << "level " << level;
        EXPECT_EQ(_vibrator->Played().back().DurationMilliseconds(), 300);
    }
}

TEST_F(VibrationsTest, SettingOffPlaysNothingAndIsReadAtEveryCall)
{
    Device::SetPlatformApiLevel(30);
    auto* manager = MakeManager();
    _vibrationsOn = false;
    manager->Success();
    manager->Light();
    manager->Medium();
    manager->Heavy();
    EXPECT_TRUE(_vibrator->Played().empty());

    _vibrationsOn = true;
    manager->Light();
    EXPECT_EQ(_vibrator->Played().size(), 1u);
}

TEST_F(VibrationsTest, OneBridgeObjectSurvivesSceneLoads)
{
    MakeManager();
    MakeManager();
    int bridges = 0;
    // Both managers must share one bridge. It sits in the persistent scene, so a search of the
    // test's own scene does not find it.
    for (auto* root : world().persistentScene().GetRootGameObjects())
        bridges += root->name() == "AndroidVibrationsImplementation" ? 1 : 0;
    EXPECT_EQ(bridges, 1);
    EXPECT_EQ(scene().Find("AndroidVibrationsImplementation"), nullptr);
}

TEST_F(VibrationsTest, ImplementationOperationsByLevel)
{
    MakeManager();
    Device::SetPlatformApiLevel(26);
    // Without an amplitude the default one is used for the on phases. The waveform repeats from
    // index 0, so its last field is 0 and not -1.
    AndroidVibrationsImplementation::CreateOneShot(40);
    AndroidVibrationsImplementation::CreateWaveform({10, 20}, 0);
    EXPECT_TRUE(AndroidVibrationsImplementation::HasVibrator());
    EXPECT_TRUE(AndroidVibrationsImplementation::HasAmplituideControl());
    // The bridge was made before either level was set, so the level has to be looked up per call:
    // the same CreateOneShot(40) now takes the old route.
    Device::SetPlatformApiLevel(25);
    EXPECT_FALSE(AndroidVibrationsImplementation::HasAmplituideControl());
    AndroidVibrationsImplementation::CreateOneShot(40);
    AndroidVibrationsImplementation::Cancel();
    EXPECT_EQ(_vibrator->Played(), (std::vector<PlayedVibration>{
                                       Effect({0, 40}, {0, VibrationEffect::DefaultAmplitude}),
                                       {Kind::Effect, VibrationEffect{{10, 20}, {0, VibrationEffect::DefaultAmplitude}, 0}},
                                       Legacy(Kind::LegacyOneShot, {0, 40}),
                                       {Kind::Cancel, {}},
                                   }));
}

TEST_F(VibrationsTest, NothingReachesTheVibratorBeforeTheBridgeIsEnabled)
{
    // The constructor disconnected the bridge and no manager was made, so the call is dropped and
    // HasVibrator is false although a vibrator is installed.
    AndroidVibrationsImplementation::CreateOneShot(30, 48);
    EXPECT_FALSE(AndroidVibrationsImplementation::HasVibrator());
    EXPECT_TRUE(_vibrator->Played().empty());
}

class RecordingHaptics : public Platform::IHapticsPlugin {
public:
    void NotificationFeedback(ENotification type) override { Calls.push_back("notification " + std::to_string(int(type))); }
    void ImpactFeedback(EImpact style) override { Calls.push_back("impact " + std::to_string(int(style))); }
    std::vector<std::string> Calls;
};

TEST(IOSVibrationsController, MapsToFeedbackGenerators)
{
    RecordingHaptics plugin;
    IOSVibrationsController controller(plugin);
    controller.Success();
    controller.Light();
    controller.Medium();
    controller.Heavy();
    controller.Cancel();
    // The enum values are recorded as numbers. Cancel adds no entry: five calls give four.
    EXPECT_EQ(plugin.Calls, (std::vector<std::string>{"notification 0", "impact 0", "impact 1", "impact 2"}));
}

} // namespace
