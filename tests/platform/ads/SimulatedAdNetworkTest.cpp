#include "engine/serialize/Json.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/ads/SimulatedMediationSdk.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Platform::Ads;

namespace {

struct Recorder : ISimulatedAdListener {
    void OnSimulatedAdLoaded(const std::string& unitId) override { events.push_back("loaded " + unitId); }
    void OnSimulatedAdLoadFailed(const std::string& unitId, const std::string&) override { events.push_back("load failed " + unitId); }
    void OnSimulatedAdStarted(const std::string& unitId) override { events.push_back("started " + unitId); }
    void OnSimulatedAdEnded(const std::string& unitId, ESimulatedAdOutcome outcome) override
    {
        events.push_back("ended " + unitId + " " + ToString(outcome));
    }
    std::vector<std::string> events;
};

struct OverlayRecorder : IAdOverlay {
    void Show(const std::string& unitId, ESimulatedAdOutcome outcome, float seconds, std::function<void()> skipAd) override
    {
        calls.push_back("show " + unitId + " " + ToString(outcome) + " " + std::to_string(int(seconds)));
        skip = std::move(skipAd);
    }
    void Countdown(float secondsLeft) override { lastCountdown = secondsLeft; }
    void Hide() override
    {
        calls.push_back("hide");
        skip = nullptr;
    }
    std::vector<std::string> calls;
    std::function<void()> skip;
    float lastCountdown = -1.0f;
};

void Play(SimulatedAdNetwork& network, float seconds)
{
    for (float t = 0.0f; t < seconds; t += 0.25f)
        network.Advance(0.25f);
}

} // namespace

TEST(SimulatedAdNetwork, LoadsAfterTheDelayAndPlaysBehindTheOverlay)
{
    SimulatedAdNetwork network(SimulatedAdSettings{1.0f, 3.0f, "completed", 0});
    auto overlay = std::make_shared<OverlayRecorder>();
    network.SetOverlay(overlay);
    Recorder listener;
    network.Load("unit", &listener);
    network.Advance(0.75f);
    EXPECT_FALSE(network.IsReady("unit"));
    network.Advance(0.25f);
    EXPECT_TRUE(network.IsReady("unit"));
    ASSERT_TRUE(network.Show("unit", &listener));
    EXPECT_TRUE(network.IsShowing());
    Play(network, 2.0f);
    EXPECT_NEAR(overlay->lastCountdown, 1.0f, 0.01f);
    Play(network, 1.0f);
    EXPECT_FALSE(network.IsShowing());
    EXPECT_EQ(overlay->calls, (std::vector<std::string>{"show unit completed 3", "hide"}));
    EXPECT_EQ(listener.events, (std::vector<std::string>{"loaded unit", "started unit", "ended unit completed"}));
    EXPECT_FALSE(network.Show("unit", &listener));
}

TEST(SimulatedAdNetwork, SkipEndsTheAdAtTheNextAdvanceWithItsScriptedOutcome)
{
    SimulatedAdNetwork network(SimulatedAdSettings{0.5f, 30.0f, "completed", 0});
    auto overlay = std::make_shared<OverlayRecorder>();
    network.SetOverlay(overlay);
    Recorder listener;
    network.ScriptShow("unit", ESimulatedAdOutcome::RewardAfterHidden);
    network.Load("unit", &listener);
    Play(network, 0.5f);
    ASSERT_TRUE(network.Show("unit", &listener));
    network.Advance(0.25f);
    ASSERT_TRUE(overlay->skip);
    overlay->skip();
    EXPECT_TRUE(network.IsShowing()) << "the end comes through Advance, like every callback";
    network.Advance(0.0f);
    EXPECT_FALSE(network.IsShowing());
    EXPECT_EQ(overlay->calls, (std::vector<std::string>{"show unit reward_after_hidden 30", "hide"}));
    EXPECT_EQ(listener.events.back(), "ended unit reward_after_hidden");
}

TEST(SimulatedAdNetwork, AGoneNetworkTakesItsAdOffTheScreen)
{
    auto overlay = std::make_shared<OverlayRecorder>();
    Recorder listener;
    {
        SimulatedAdNetwork network(SimulatedAdSettings{0.5f, 30.0f, "completed", 0});
        network.SetOverlay(overlay);
        network.Load("unit", &listener);
        Play(network, 0.5f);
        ASSERT_TRUE(network.Show("unit", &listener));
    }
    EXPECT_EQ(overlay->calls.back(), "hide");
    EXPECT_FALSE(overlay->skip);
}

TEST(SimulatedAdNetwork, ScriptedRequestsComeBeforeTheSettings)
{
    SimulatedAdNetwork network(SimulatedAdSettings{0.5f, 1.0f, "skipped", 1});
    Recorder listener;
    network.ScriptLoad("unit", true);
    network.ScriptShow("unit", ESimulatedAdOutcome::FailedToDisplay);
    network.Load("unit", &listener);
    Play(network, 0.5f);
    ASSERT_TRUE(network.Show("unit", &listener));
    network.Advance(0.0f);
    network.Load("unit", &listener); // the settings' failed load
    Play(network, 0.5f);
    network.Load("unit", &listener);
    Play(network, 0.5f);
    ASSERT_TRUE(network.Show("unit", &listener));
    Play(network, 1.0f);
    EXPECT_EQ(listener.events, (std::vector<std::string>{"loaded unit", "ended unit failed_to_display", "load failed unit", "loaded unit",
                                                         "started unit", "ended unit skipped"}));
    EXPECT_EQ(network.LoadRequests("unit"), 3);
}

TEST(SimulatedAdNetwork, SettingsReadFromJsonAndUnknownOutcomesComplete)
{
    SimulatedAdSettings settings;
    std::string error;
    ASSERT_TRUE(Engine::Json::TryParse(R"({"AdDurationSeconds": 2.5, "Outcome": "reward_after_hidden"})", settings, error)) << error;
    EXPECT_EQ(settings.AdDurationSeconds, 2.5f);
    EXPECT_EQ(settings.LoadDelaySeconds, 1.0f);
    EXPECT_EQ(settings.DefaultOutcome(), ESimulatedAdOutcome::RewardAfterHidden);
    settings.Outcome = "maybe";
    EXPECT_EQ(settings.DefaultOutcome(), ESimulatedAdOutcome::Completed);
}

TEST(SimulatedMediationSdk, RewardedOutcomesMapOntoRewardAndHiddenEvents)
{
    auto network = std::make_shared<SimulatedAdNetwork>(SimulatedAdSettings{0.5f, 1.0f, "completed", 0});
    SimulatedMediationSdk sdk(network);
    std::vector<std::string> events;
    sdk.OnRewardedAdReceivedReward().Add([&](const std::string&) { events.push_back("reward"); });
    sdk.Rewarded().OnHidden.Add([&](const std::string&) { events.push_back("hidden"); });
    sdk.Start();
    network->Advance(0.0f);
    ASSERT_TRUE(sdk.started());
    for (auto outcome : {ESimulatedAdOutcome::Completed, ESimulatedAdOutcome::RewardAfterHidden, ESimulatedAdOutcome::Skipped}) {
        network->ScriptShow("r", outcome);
        sdk.LoadRewardedAd("r");
        Play(*network, 0.5f);
        ASSERT_TRUE(sdk.IsRewardedAdReady("r"));
        sdk.ShowRewardedAd("r");
        Play(*network, 1.0f);
        events.push_back("|");
    }
    EXPECT_EQ(events, (std::vector<std::string>{"reward", "hidden", "|", "hidden", "reward", "|", "hidden", "|"}));
}
