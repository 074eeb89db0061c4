#include "engine/core/GameObject.h"
#include "services/ads/AdsManagerKestro.h"
#include "services/ads/DummyAdsManager.h"
#include "tests/services/kestro/KestroFixture.h"

#include <gtest/gtest.h>

using namespace Services;
using namespace KestroTesting;
using kestro::KestroAdsManager;
using kestro::Ads::AdsNetworkMediation;
using kestro::Ads::AdsUnits;
using Platform::Ads::ESimulatedAdOutcome;

namespace {

KestroAdsSettings TestSettings()
{
    KestroAdsSettings settings;
    settings.ApplicationKey = "key";
    settings.VendorGameId = "1234567";
    settings.VendorNetworkName = "vendorads";
    settings.MediationInterstitialUnitId = "aaaaaaaaaaaaaaaa";
    settings.MediationRewardedUnitId = "bbbbbbbbbbbbbbbb";
    settings.MediationBannerUnitId = "cccccccccccccccc";
    return settings;
}

class AdsManagerKestroTest : public KestroFixture {
protected:
    // Starts the adapter; the configuration answers after a few frames.
    void Start(const std::string& networks, const std::string& meta = "[]")
    {
        transport().EnqueueOk(ConfigUrl(), ConfigDocument{networks, meta, "", "1"}.Text(), 3);
        network = std::make_shared<Platform::Ads::SimulatedAdNetwork>(Platform::Ads::SimulatedAdSettings{0.5f, 1.0f, "completed", 0});
        ads = Create("AdsManager")->AddComponent<AdsManagerKestro>(network, TestSettings());
    }

    void WaitUntilConfigured() { ASSERT_TRUE(RunUntil([] { return KestroAdsManager::Initialized(); }, 20)); }

    // Records every Completed raise of the context.
    std::vector<bool>& Listen(const std::shared_ptr<ShowAdContext>& context)
    {
        auto& outcomes = heard.emplace_back();
        context->Completed += [&outcomes](bool success) { outcomes.push_back(success); };
        return outcomes;
    }

    std::shared_ptr<Platform::Ads::SimulatedAdNetwork> network;
    AdsManagerKestro* ads = nullptr;
    std::deque<std::vector<bool>> heard;
};

const std::string VendorVideo = "[" + Network(1, 2, "vendorads", "video", "1") + "]";

} // namespace

TEST_F(AdsManagerKestroTest, RequestBeforeTheConfigurationFailsAtOnceAndRaisesNothing)
{
    Start(VendorVideo);
    const auto context = ads->ShowRewarded();
    EXPECT_EQ(context->Response(), EShowAdResponse::FailedToShow);
    EXPECT_EQ(context->AdType(), EAdType::RewardedVideo);
    auto& outcomes = Listen(context);
    WaitUntilConfigured();
    StepSeconds(3.0);
    EXPECT_TRUE(outcomes.empty());
}

TEST_F(AdsManagerKestroTest, CompletedRewardedVideoRaisesTrueOnceAndRestartsTheGameoverPause)
{
    Start(VendorVideo);
    WaitUntilConfigured();
    StepSeconds(1.0); // the vendor units load
    const auto context = ads->ShowRewarded();
    ASSERT_EQ(context->Response(), EShowAdResponse::Showing);
    auto& outcomes = Listen(context);
    EXPECT_EQ(KestroAdsManager::GetInterstitialTimeLeftToShow("gameover"), -1.0f);
    StepSeconds(2.0);
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_EQ(context->Response(), EShowAdResponse::Completed);
    EXPECT_NEAR(KestroAdsManager::GetInterstitialTimeLeftToShow("gameover"), 60.0f, 1.5f);
}

TEST_F(AdsManagerKestroTest, SkippedRewardedVideoFailsAndLeavesThePauseAlone)
{
    Start(VendorVideo);
    WaitUntilConfigured();
    StepSeconds(1.0);
    network->ScriptShow("Rewarded_Android", ESimulatedAdOutcome::Skipped);
    const auto context = ads->ShowRewarded();
    auto& outcomes = Listen(context);
    StepSeconds(2.0);
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_EQ(context->Response(), EShowAdResponse::FailedToShow);
    EXPECT_EQ(KestroAdsManager::GetInterstitialTimeLeftToShow("gameover"), -1.0f);
}

TEST_F(AdsManagerKestroTest, GroupWithoutAnAdapterFailsBeforeTheCallerSeesTheContext)
{
    Start("[" + Network(9, 2, "nobody", "video", "1") + "]");
    WaitUntilConfigured();
    const auto context = ads->ShowRewarded();
    EXPECT_EQ(context->Response(), EShowAdResponse::FailedToShow);
    EXPECT_TRUE(context->IsFinished());
    auto& outcomes = Listen(context);
    StepSeconds(1.0);
    EXPECT_TRUE(outcomes.empty());
}

TEST_F(AdsManagerKestroTest, RewardAfterTheCloseKeepsTheFirstOutcome)
{
    Start("[" + Network(3, 2, std::string(AdsNetworkMediation::TypeName), "video", "1") + "]");
    WaitUntilConfigured();
    StepSeconds(1.0);
    network->ScriptShow(AdsNetworkMediation::AdUnitId(AdsUnits::Rewarded), ESimulatedAdOutcome::RewardAfterHidden);
    const auto context = ads->ShowRewarded();
    ASSERT_EQ(context->Response(), EShowAdResponse::Showing);
    auto& outcomes = Listen(context);
    StepSeconds(2.0);
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_EQ(context->Response(), EShowAdResponse::FailedToShow);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Warning, "AdsManagerKestro: a later success of a finished ad was dropped"));
}

TEST_F(AdsManagerKestroTest, InterstitialsArePacedEvenWhenForced)
{
    Start("[" + Network(1, 1, "vendorads", "interstitial", "1") + "]", "[" + Meta("interstitial_first_boot", "5") + "]");
    WaitUntilConfigured();
    StepSeconds(1.0);
    const auto early = ads->ForceShowInterstitial();
    EXPECT_EQ(early->Response(), EShowAdResponse::FailedToShow);
    StepSeconds(5.0);
    const auto later = ads->ShowInterstitial();
    EXPECT_EQ(later->Response(), EShowAdResponse::Showing);
    EXPECT_EQ(later->AdType(), EAdType::Interstitial);
    auto& outcomes = Listen(later);
    StepSeconds(2.0);
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_EQ(ads->ShowInterstitial()->Response(), EShowAdResponse::FailedToShow);
}

TEST_F(AdsManagerKestroTest, ShippedSettingsStartOfflineOnTheUnansweredHost)
{
    transport().EnqueueNetworkError("https://config.invalid/5f0c2a9e7b1d4c3a8e6f90b2d4a7c1e3/config.json", "Could not resolve host");
    ads = Create("AdsManager")->AddComponent<AdsManagerKestro>();
    Step(5);
    EXPECT_FALSE(KestroAdsManager::Initialized());
    EXPECT_EQ(ads->ShowRewarded()->Response(), EShowAdResponse::FailedToShow);
}

class DummyAdsManagerTest : public Engine::Testing::FrameDriver {};

TEST_F(DummyAdsManagerTest, EveryRequestShowsAtOnceAndCompletesNextFrame)
{
    auto* dummy = Create("Ads")->AddComponent<DummyAdsManager>();
    const auto context = dummy->ShowRewarded();
    EXPECT_EQ(context->Response(), EShowAdResponse::Showing);
    std::vector<bool> outcomes;
    context->Completed += [&](bool success) { outcomes.push_back(success); };
    EXPECT_TRUE(outcomes.empty());
    Step();
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    Step(3);
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_EQ(dummy->ForceShowInterstitial()->AdType(), EAdType::Interstitial);
}
