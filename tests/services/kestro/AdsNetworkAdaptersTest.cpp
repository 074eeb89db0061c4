/*
 * Drives the two ad network adapters against simulated SDKs and checks when units are ready, which
 * of the two actions ends a show, and how loads are retried. A test sets the static SDK,
 * initializes the adapter, advances the simulated network by hand and counts the completed and
 * failed actions. Outcomes are scripted on the network before the show or load they apply to. A
 * last, parameterized test skips the network and calls the vendor adapter's listener directly.
 */
#include "platform/ads/SimulatedMediationSdk.h"
#include "platform/ads/SimulatedVendorAds.h"
#include "tests/services/kestro/KestroFixture.h"

#include <gtest/gtest.h>

using namespace kestro::Ads;
using namespace KestroTesting;
using Platform::Ads::ESimulatedAdOutcome;
using Platform::Ads::SimulatedAdNetwork;
using Platform::Ads::SimulatedAdSettings;

namespace {

class AdapterTest : public KestroFixture {
protected:
    // The waits in the tests are matched to these settings: 1.5 seconds is enough to start and
    // load, and 6 seconds lets a show run to its end. Changing the settings means checking those
    // waits again.
    AdapterTest() : network(std::make_shared<SimulatedAdNetwork>(SimulatedAdSettings{1.0f, 5.0f, "completed", 0})) {}

    // Plays the simulated network for a while in steps of a tenth of a second.
    void Play(float seconds)
    {
        // Play(0.2f) advances twice, at t = 0 and t = 0.1. A length between two steps is rounded
        // up, so 0.25 gives three advances, and zero gives none. This moves only the simulated
        // network; the retry delays are run with StepSeconds().
        for (float t = 0.0f; t < seconds; t += 0.1f)
            network->Advance(0.1f);
    }

    // The action holds a reference, so the counter must outlive the show it is passed to.
    // Counting, rather than setting a flag, also reveals an action that runs twice.
    AdAction Count(int& counter) { return [&counter] { ++counter; }; }

    std::shared_ptr<SimulatedAdNetwork> network;
    int completed = 0;
    int failed = 0;
};

class VendorAdapter : public AdapterTest {
protected:
    // The adapter member is already constructed when this body runs, so the SDK and the game id
    // are set between its construction and Initialize().
    VendorAdapter()
    {
        AdsNetworkVendor::SetSdk(std::make_shared<Platform::Ads::SimulatedVendorAds>(network));
        AdsNetworkVendor::SetGameId("1234567");
    }
    AdsNetworkVendor adapter;
};

class MediationAdapter : public AdapterTest {
protected:
    MediationAdapter()
    {
        auto sdk = std::make_shared<Platform::Ads::SimulatedMediationSdk>(network);
        // The plain pointer is taken before the shared one is moved away. It lets tests look at
        // the SDK's state but does not own it.
        mediation = sdk.get();
        AdsNetworkMediation::SetSdk(std::move(sdk));
        AdsNetworkMediation::OnFinishedSdkInitialization().Add([this] { ++sdkStarted; });
    }
    Platform::Ads::SimulatedMediationSdk* mediation = nullptr;
    AdsNetworkMediation adapter;
    int sdkStarted = 0;
};

} // namespace

TEST_F(VendorAdapter, UnitsLoadAfterStartAndRewardedEndsFollowTheCompletionState)
{
    adapter.Initialize();
    // Initialize() only begins the work: nothing is ready until the network is advanced.
    EXPECT_FALSE(adapter.HasRewardedVideo());
    Play(1.5f);
    ASSERT_TRUE(adapter.HasRewardedVideo());
    ASSERT_TRUE(adapter.HasInterstitial());
    // Starting up loads the rewarded and interstitial units only; no request is made for the
    // banner.
    EXPECT_EQ(network->LoadRequests("Banner_Android"), 0);

    // The script covers a single show. The second rewarded show below has none and ends as
    // completed.
    network->ScriptShow("Rewarded_Android", ESimulatedAdOutcome::Skipped);
    EXPECT_TRUE(adapter.ShowRewardedVideo(Count(completed), Count(failed)));
    // An ad is used up as soon as its show begins, not when it ends, so readiness drops at once.
    EXPECT_FALSE(adapter.HasRewardedVideo());
    Play(6.0f);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(completed, 0);

    Play(1.5f); // reloaded after the show
    EXPECT_TRUE(adapter.ShowRewardedVideo(Count(completed), Count(failed)));
    Play(6.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(VendorAdapter, InterstitialCompletesWhateverItsEndAndDisplayFailuresFail)
{
    adapter.Initialize();
    Play(1.5f);
    // A skipped interstitial still counts as completed; only a failure to display, scripted
    // further down, calls the failed action.
    network->ScriptShow("Interstitial_Android", ESimulatedAdOutcome::Skipped);
    EXPECT_TRUE(adapter.ShowInterstitial(Count(completed), Count(failed)));
    Play(6.0f);
    EXPECT_EQ(completed, 1);
    Play(1.5f);
    network->ScriptShow("Interstitial_Android", ESimulatedAdOutcome::FailedToDisplay);
    EXPECT_TRUE(adapter.ShowInterstitial(Count(completed), Count(failed)));
    // A display failure is reported almost at once, so there is no need to wait for the full
    // length of an ad.
    Play(0.2f);
    EXPECT_EQ(failed, 1);
}

TEST_F(VendorAdapter, ShowWhileAnAdIsOnScreenIsRefused)
{
    adapter.Initialize();
    Play(1.5f);
    EXPECT_TRUE(adapter.ShowInterstitial(Count(completed), Count(failed)));
    Play(0.5f);
    // The refusal is told by the return value alone. Neither action of the refused call runs, its
    // rewarded ad stays loaded, and the interstitial on screen still reports to its own completed
    // action.
    EXPECT_FALSE(adapter.ShowRewardedVideo(Count(completed), Count(failed)));
    EXPECT_TRUE(HasSdkLine(Engine::LogLevel::Info, "Already showing ad, skipping"));
    EXPECT_TRUE(adapter.HasRewardedVideo());
    Play(6.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(failed, 0);
}

TEST_F(VendorAdapter, EmptyGameIdNeverGetsReadyButEveryAttemptLoads)
{
    AdsNetworkVendor::SetGameId("");
    adapter.Initialize();
    Play(2.0f);
    // Without a game id nothing gets loaded, so both attempts return false and neither action is
    // called. The sum checked at the end covers the two counters together.
    EXPECT_FALSE(adapter.ShowRewardedVideo(Count(completed), Count(failed)));
    EXPECT_FALSE(adapter.ShowRewardedVideo(Count(completed), Count(failed)));
    EXPECT_TRUE(HasSdkLine(Engine::LogLevel::Info, "Rewarded is not loaded"));
    EXPECT_TRUE(HasSdkLine(Engine::LogLevel::Error, "AdsNetworkVendor: game id is empty, initialization stopped"));
    Play(2.0f);
    EXPECT_FALSE(adapter.HasRewardedVideo());
    EXPECT_EQ(completed + failed, 0);
}

TEST_F(MediationAdapter, RewardedClosedBeforeTheRewardFailsOnceAndALateRewardStillSucceeds)
{
    adapter.Initialize();
    Play(1.5f);
    EXPECT_EQ(sdkStarted, 1);
    ASSERT_TRUE(adapter.HasRewardedVideo());

    network->ScriptShow(AdsNetworkMediation::AdUnitId(AdsUnits::Rewarded), ESimulatedAdOutcome::Skipped);
    EXPECT_TRUE(adapter.ShowRewardedVideo(Count(completed), Count(failed)));
    Play(6.0f);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(completed, 0);

    Play(1.5f);
    // The ad is hidden first and the reward comes afterwards, so this one show calls both actions:
    // failed goes from 1 to 2 and completed from 0 to 1.
    network->ScriptShow(AdsNetworkMediation::AdUnitId(AdsUnits::Rewarded), ESimulatedAdOutcome::RewardAfterHidden);
    EXPECT_TRUE(adapter.ShowRewardedVideo(Count(completed), Count(failed)));
    Play(6.0f);
    // The adapter reports both; the game's ads adapter keeps the first.
    EXPECT_EQ(failed, 2);
    EXPECT_EQ(completed, 1);
}

TEST_F(MediationAdapter, AShowReplacesThePendingPair)
{
    adapter.Initialize();
    Play(1.5f);
    int firstCompleted = 0;
    EXPECT_TRUE(adapter.ShowRewardedVideo(Count(firstCompleted), Count(failed)));
    // The network has not advanced since the rewarded show, so its actions are still pending. The
    // adapter keeps one pair for both formats; the interstitial's pair takes its place and the
    // first completed action is never called.
    EXPECT_TRUE(adapter.ShowInterstitial(Count(completed), Count(failed)));
    Play(6.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(firstCompleted, 0);
}

TEST_F(MediationAdapter, FailedLoadsBackOffFromOneToSixtySeconds)
{
    const std::string unit = AdsNetworkMediation::AdUnitId(AdsUnits::Interstitial);
    // Ten failures cover the whole test: it makes two requests before the loop and one in each of
    // its eight rounds.
    for (int i = 0; i < 10; ++i)
        network->ScriptLoad(unit, false);
    adapter.Initialize();
    Play(0.2f); // started; loads requested
    EXPECT_EQ(network->LoadRequests(unit), 1);
    Play(1.0f); // first load fails
    // The value is the delay for the next failure, already raised. The retry now pending still
    // waits one second: there is no new request after 0.9 seconds, but there is one after 1.1.
    EXPECT_EQ(adapter.RetryDelay(AdsUnits::Interstitial), 2.0f);
    StepSeconds(0.9);
    EXPECT_EQ(network->LoadRequests(unit), 1);
    StepSeconds(0.2);
    EXPECT_EQ(network->LoadRequests(unit), 2);
    // Each round lets the current load fail and then waits 61 seconds, longer than the 60-second
    // ceiling, so the next request goes out whatever the delay has grown to.
    for (int i = 0; i < 8; ++i) {
        Play(1.1f);
        StepSeconds(61.0);
    }
    EXPECT_EQ(adapter.RetryDelay(AdsUnits::Interstitial), 60.0f);
}

TEST_F(MediationAdapter, AgeRestrictedUserNeverStartsTheSdk)
{
    // Set before Initialize(), which reads as a normal start otherwise. The SDK stays unstarted,
    // so a show is refused by its return value.
    kestro::Kestro::SetIsAgeRestrictedUser(true);
    adapter.Initialize();
    Play(2.0f);
    EXPECT_FALSE(mediation->started());
    EXPECT_FALSE(adapter.ShowInterstitial(Count(completed), Count(failed)));
}

TEST_F(MediationAdapter, BannerAtTheBottomOnBlack)
{
    adapter.Initialize();
    Play(0.2f);
    adapter.ShowBanner();
    // The reference points into the SDK's collection of banners and must not be read after
    // HideBanner(), which empties it.
    const auto& banner = mediation->banners().at(AdsNetworkMediation::AdUnitId(AdsUnits::Banner));
    EXPECT_TRUE(banner.Visible);
    EXPECT_EQ(banner.Position, Platform::Ads::MediationBannerPosition::BottomCenter);
    // Only the alpha is checked here; 1 means fully opaque.
    EXPECT_EQ(banner.Background.a, 1.0f);
    adapter.HideBanner();
    EXPECT_TRUE(mediation->banners().empty());
}

namespace {

// A vendor SDK that answers at once and lets the test end a show with any completion state,
// the undetermined one included, which the simulated network never reports.
class DirectVendorSdk : public Platform::Ads::IVendorAdsSdk {
public:
    // Completes inside the call, as Load() does, so the units are ready when the adapter's
    // Initialize() returns and no time has to be played.
    void Initialize(const std::string&, bool, Platform::Ads::IVendorAdsInitializationListener* listener) override
    {
        listener->OnInitializationComplete();
    }
    void Load(const std::string& unitId, Platform::Ads::IVendorAdsLoadListener* listener) override { listener->OnAdLoaded(unitId); }
    void Show(const std::string& unitId, Platform::Ads::IVendorAdsShowListener* listener) override
    {
        shownUnit = unitId;
        showListener = listener;
    }
    // Always false, so the adapter never refuses a show because another ad is on screen.
    bool IsShowing() const override { return false; }

    std::string shownUnit;
    // Kept so that the test can end the show itself; null until Show() has been called.
    Platform::Ads::IVendorAdsShowListener* showListener = nullptr;
};

struct CompletionCase {
    bool rewarded;
    Platform::Ads::VendorAdsShowCompletionState state;
    // True expects the completed action to run once, false expects the failed one; the other must
    // stay at zero.
    bool completes;
};

class VendorCompletionState : public KestroFixture, public testing::WithParamInterface<CompletionCase> {};

} // namespace

TEST_P(VendorCompletionState, RewardedCompletesOnlyWhenWatchedAndInterstitialsAlways)
{
    const auto& param = GetParam();
    auto sdk = std::make_shared<DirectVendorSdk>();
    AdsNetworkVendor::SetSdk(sdk);
    AdsNetworkVendor::SetGameId("1234567");
    AdsNetworkVendor adapter;
    adapter.Initialize();
    int completed = 0;
    int failed = 0;
    const AdAction onCompleted = [&] { ++completed; };
    const AdAction onFailed = [&] { ++failed; };
    ASSERT_TRUE(param.rewarded ? adapter.ShowRewardedVideo(onCompleted, onFailed) : adapter.ShowInterstitial(onCompleted, onFailed));
    ASSERT_NE(sdk->showListener, nullptr);
    // Ends the show by hand with the state under test, using the unit id the adapter itself passed
    // to Show().
    sdk->showListener->OnShowComplete(sdk->shownUnit, param.state);
    EXPECT_EQ(completed, param.completes ? 1 : 0);
    EXPECT_EQ(failed, param.completes ? 0 : 1);
    // The actions are cleared: a repeated report reaches nobody.
    sdk->showListener->OnShowComplete(sdk->shownUnit, param.state);
    EXPECT_EQ(completed + failed, 1);
}

// Both formats are paired with all three states. For a rewarded ad only Completed counts, and an
// unknown end is treated like a skipped one; an interstitial completes in all three.
INSTANTIATE_TEST_SUITE_P(Table, VendorCompletionState,
                         testing::Values(CompletionCase{true, Platform::Ads::VendorAdsShowCompletionState::Completed, true},
                                         CompletionCase{true, Platform::Ads::VendorAdsShowCompletionState::Skipped, false},
                                         CompletionCase{true, Platform::Ads::VendorAdsShowCompletionState::Unknown, false},
                                         CompletionCase{false, Platform::Ads::VendorAdsShowCompletionState::Completed, true},
                                         CompletionCase{false, Platform::Ads::VendorAdsShowCompletionState::Skipped, true},
                                         CompletionCase{false, Platform::Ads::VendorAdsShowCompletionState::Unknown, true}));
