/*
 * Checks the limits of one SDK run: it starts once, Reset ends it, and nothing from it reaches the
 * next. The tests start something, such as a download, a routine or a setting, call Reset, and
 * step long enough for any leftover to show itself. The fixture's subscriber belongs to the first
 * run, so a test that goes on after Reset adds its own.
 */
#include "engine/routines/Routine.h"
#include "services/kestro/Utils/KestroDataDownloader.h"
#include "services/kestro/Utils/KestroRoutineRunner.h"
#include "tests/services/kestro/FakeAdsNetwork.h"
#include "tests/services/kestro/KestroFixture.h"

#include <gtest/gtest.h>

using namespace kestro;
using namespace KestroTesting;
using Engine::LogLevel;

namespace {

class KestroRuntimeTest : public KestroFixture {
protected:
    // One entry is added per completion, so comparing the whole vector also catches an event
    // raised twice.
    KestroRuntimeTest() { Kestro::OnInitializationCompleted().Add([this](bool success) { results.push_back(success); }); }

    std::vector<bool> results;
};

const std::string Good = ConfigDocument{"[" + Network(1, 2, "vendorads", "video", "1") + "]", "[]", "", "1"}.Text();

int RequestsFor(const Engine::ScriptedHttpTransport& transport, const std::string& url)
{
    int count = 0;
    for (const auto& request : transport.Started())
        count += request.Url == url ? 1 : 0;
    return count;
}

// The routine writes through the reference after its wait, so the flag must outlive the routine.
Engine::Routine Co_SetAfter(bool& flag, float seconds)
{
    co_await Engine::WaitForSecondsRealtime(seconds);
    flag = true;
}

} // namespace

TEST_F(KestroRuntimeTest, SecondInitializeIsRefusedAndTheFirstRunGoesOn)
{
    // The delay of 3 keeps the first download running while the second Initialize arrives.
    transport().EnqueueOk(ConfigUrl(), Good, 3);
    Kestro::Initialize("key", false);
    Kestro::Initialize("http://127.0.0.1:1/other.json", true);
    EXPECT_TRUE(HasSdkLine(LogLevel::Error, "Initialize was called again; the SDK starts once per run, the second call is refused"));
    ASSERT_TRUE(RunUntil([this] { return !results.empty(); }, 20));
    // Gives a second completion, if there were one, the frames to show up before the count is
    // checked.
    Step(5);

    EXPECT_EQ(results, std::vector<bool>{true}) << "one download, one completion";
    EXPECT_EQ(RequestsFor(transport(), ConfigUrl()), 1);
    EXPECT_EQ(RequestsFor(transport(), "http://127.0.0.1:1/other.json"), 0);
    EXPECT_FALSE(Kestro::DebugMode()) << "the refused call changes nothing";
    EXPECT_TRUE(Kestro::Initialized());
}

// Everything a run was given or learnt is gone with it: settings, tables, subscribers, the
// configuration and the parts built from it.
TEST_F(KestroRuntimeTest, ResetEndsTheRunAndTheNextStartsFromNothing)
{
    // Each setting gets a value other than its default, since the checks after Reset could not
    // otherwise tell a cleared value from one never set.
    KestroSettings::SetHosts({"https://elsewhere", "http://cdn", "http://cdn-test", "https://policy"});
    Kestro::SetEnableInfoLogs(false);
    Kestro::SetIsAgeRestrictedUser(true);
    Ads::AdsNetworkVendor::SetAdUnitId(Ads::AdsUnits::Rewarded, "custom");
    Ads::AdsNetworkMediation::OverrideSdkKey("key");
    KestroAdsManager::SetIdForAd<FakeAdsNetwork<1>>("fake");
    // The address is the host set above followed by the key and config.json, so an answer here
    // also shows that the host setting was used.
    transport().EnqueueOk("https://elsewhere/key/config.json", Good);
    Kestro::Initialize("key", false);
    ASSERT_TRUE(RunUntil([this] { return !results.empty(); }, 20));
    ASSERT_TRUE(Kestro::Initialized());
    // Starts a timer, so the -1 expected after Reset can only come from clearing it.
    KestroAdsManager::ResetInterstitialTimer("gameover");

    Kestro::Reset();

    EXPECT_FALSE(Kestro::Initialized());
    EXPECT_FALSE(KestroAdsManager::Initialized());
    EXPECT_FALSE(Ads::AdsManager::Initialized());
    EXPECT_FALSE(Kestro::IsContentManagerReady());
    EXPECT_FALSE(Kestro::IsAgeRestrictedUser());
    EXPECT_TRUE(Kestro::EnableInfoLogs());
    EXPECT_EQ(Kestro::AppKey(), "");
    EXPECT_EQ(KestroSettings::Hosts().ConfigHost, KestroHosts{}.ConfigHost);
    EXPECT_EQ(Ads::AdsNetworkVendor::AdUnitId(Ads::AdsUnits::Rewarded), "Rewarded_Android");
    EXPECT_EQ(Ads::AdsNetworkMediation::SdkKey(), "");
    EXPECT_EQ(KestroAdsManager::GetInterstitialTimeLeftToShow("gameover"), -1.0f);
    // The name was bound to another class in the ended run. Had the table survived, this call
    // would log that it is already set.
    KestroAdsManager::SetIdForAd<FakeAdsNetwork<2>>("fake");
    EXPECT_FALSE(HasSdkLine(LogLevel::Error, "fake is already set!"));

    // Not refused: this is a new run, and the old run's subscriber hears nothing of it.
    std::vector<bool> next;
    Kestro::OnInitializationCompleted().Add([&](bool success) { next.push_back(success); });
    transport().EnqueueOk(ConfigUrl(), Good);
    Kestro::Initialize("key", false);
    ASSERT_TRUE(RunUntil([&] { return !next.empty(); }, 20));
    EXPECT_EQ(next, std::vector<bool>{true});
    // Still the one entry from the first run, because Reset removed that subscriber.
    EXPECT_EQ(results, std::vector<bool>{true});
}

// A download still running when the run ends completes into nothing: the next run neither
// hears it nor counts as started.
TEST_F(KestroRuntimeTest, DownloadOfAnEndedRunDoesNotReachTheNext)
{
    // The answer needs 5 and only one step is made before Reset, so the download is in flight when
    // its run ends. The ten steps afterwards are more than it would have needed.
    transport().EnqueueOk(ConfigUrl(), Good, 5);
    Kestro::Initialize("key", false);
    Step();
    Engine::Ref<Utils::KestroDataDownloader> oldDownloader = Kestro::DataDownloader();

    Kestro::Reset();
    std::vector<bool> next;
    // Subscribed after Reset, so it belongs to the new run and would hear a completion that leaked
    // into it.
    Kestro::OnInitializationCompleted().Add([&](bool success) { next.push_back(success); });
    Step(10);

    EXPECT_TRUE(next.empty());
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(Kestro::Initialized());
    // An Engine::Ref compares equal to nullptr once its object is destroyed, so it can watch the
    // downloader across the reset.
    EXPECT_EQ(oldDownloader, nullptr) << "the ended run's persistent object is destroyed";
    EXPECT_NE(Kestro::DataDownloader(), nullptr) << "the new run makes its own";
}

TEST_F(KestroRuntimeTest, RoutinesOnTheEndedRunsRunnerNeverResume)
{
    bool resumed = false;
    Engine::Ref<Utils::KestroRoutineRunner> runner = Kestro::RoutineRunner();
    // The wait is 0.5 seconds and the test then steps 1 second, so the routine would have set the
    // flag if its runner had lived on.
    runner->StartRoutine(Co_SetAfter(resumed, 0.5f));
    Kestro::Reset();
    StepSeconds(1.0);
    EXPECT_FALSE(resumed);
    EXPECT_EQ(runner, nullptr);
}
