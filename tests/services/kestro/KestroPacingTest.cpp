/*
 * Checks when an interstitial is let through and how refusals by the ad networks reach the caller.
 * Configure hands a document straight to the SDK's completion handler, so no HTTP is involved, and
 * the clock is the plain variable now. A test sets the time, asks for an ad, and then looks at the
 * counters, the fake adapters and the log. The last tests call Ads::AdsManager directly, without
 * the pacing in front of it.
 */
#include "engine/core/Random.h"
#include "services/kestro/Config/ConfigurationDownloader.h"
#include "tests/services/kestro/FakeAdsNetwork.h"
#include "tests/services/kestro/KestroFixture.h"

#include <gtest/gtest.h>

using namespace kestro;
using namespace KestroTesting;
using Engine::LogLevel;

namespace {

using Fake = FakeAdsNetwork<1>;
using OtherFake = FakeAdsNetwork<2>;

class KestroPacing : public KestroFixture {
protected:
    KestroPacing()
    {
        Ads::AdsManager::SetAdsNetworkFactories({Fake::Factory(), OtherFake::Factory()});
        // The time source reads the member on every call, so assigning now moves the pacing clock
        // without stepping a frame.
        KestroAdsManager::SetTimeSource([this] { return now; });
        // Only the first fake gets a short name; the second is reached through its full type name.
        KestroAdsManager::SetIdForAd<Fake>("fake");
    }

    void Configure(const std::string& networks, const std::string& meta)
    {
        Config::DownloadConfigResult result;
        result.Success = Config::ConfigurationDownloader::LoadJson(ConfigDocument{networks, meta, "", "1"}.Text(), result.ConfigurationJson, false);
        // A fatal assertion returns from this helper only, and the calling test goes on, so the
        // first failure reported is the one to read.
        ASSERT_TRUE(result.Success);
        Kestro::OnDownloadConfigCompleted(result);
        ASSERT_TRUE(KestroAdsManager::Initialized());
    }

    void ConfigureFake(const std::string& meta)
    {
        // Both entries carry the name "fake", so a single adapter serves interstitials (type 1)
        // and rewarded videos (type 2).
        Configure("[" + Network(1, 1, "fake", "interstitial", "1") + "," + Network(1, 2, "fake", "video", "1") + "]", meta);
    }

    bool Show(const std::string& location = "gameover")
    {
        return KestroAdsManager::ShowInterstitial([this] { ++completed; }, [this] { ++failed; }, location);
    }

    float now = 0.0f;
    int completed = 0;
    int failed = 0;
};

} // namespace

TEST_F(KestroPacing, FirstBootThenDelayBetweenInterstitials)
{
    // The clock starts at 0, so at 100 the first-boot pause of 120 has 20 seconds left. The show
    // at 130 starts the delay of 90, which ends at 220: 219 is still too early, and 220 itself is
    // allowed.
    ConfigureFake("[" + Meta("interstitial_first_boot", "120") + "," + Meta("interstitial_delay", "90") + "]");
    now = 100.0f;
    EXPECT_FALSE(KestroAdsManager::CanShowInterstitial("gameover"));
    EXPECT_FALSE(Show());
    EXPECT_TRUE(HasSdkLine(LogLevel::Info, "Interstitial gameover is not ready! 20s to display ad"));
    // A refusal by the pacing runs the failure callback as well, although the adapter was never
    // asked.
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(Fake::Last().Shows, 0);

    now = 130.0f;
    EXPECT_TRUE(Show());
    EXPECT_EQ(Fake::Last().Shows, 1);
    EXPECT_FLOAT_EQ(KestroAdsManager::GetInterstitialTimeLeftToShow("gameover"), 90.0f);
    now = 219.0f;
    EXPECT_FALSE(KestroAdsManager::CanShowInterstitial("gameover"));
    now = 220.0f;
    EXPECT_TRUE(KestroAdsManager::CanShowInterstitial("gameover"));
}

TEST_F(KestroPacing, NegativeLocationDelayDisablesOnlyThatLocation)
{
    ConfigureFake("[" + Meta("interstitial_gameover_delay", "-1") + "," + Meta("interstitial_delay", "30") + "," +
                  Meta("interstitial_first_boot", "0") + "]");
    now = 1000.0f;
    EXPECT_FALSE(Show("gameover"));
    // A disabled location reports 0 seconds left and still refuses to show, so the time left alone
    // does not say whether an ad may appear.
    EXPECT_EQ(KestroAdsManager::GetInterstitialTimeLeftToShow("gameover"), 0.0f);
    // This location has no delay of its own and takes the general one of 30.
    EXPECT_TRUE(Show("menu"));
    EXPECT_FLOAT_EQ(KestroAdsManager::GetInterstitialTimeLeftToShow("menu"), 30.0f);
}

TEST_F(KestroPacing, DelayDefaultsAndUnconvertibleValues)
{
    ConfigureFake("[" + Meta("interstitial_menu_delay", "soon") + "]");
    // No delay is configured here, so the default of 60 applies. The text "soon" below is present
    // but not a number, and gives 0 instead of the default.
    EXPECT_EQ(KestroAdsManager::GetInterstitialDelay("gameover"), 60.0f);
    EXPECT_EQ(KestroAdsManager::GetInterstitialDelay("menu"), 0.0f);
    // A location whose timer has never been started answers -1, which differs from 0, a pause that
    // has run out.
    EXPECT_EQ(KestroAdsManager::GetInterstitialTimeLeftToShow("never-tested"), -1.0f);
    now = 5.0f;
    KestroAdsManager::ResetInterstitialTimer("gameover");
    EXPECT_FLOAT_EQ(KestroAdsManager::GetInterstitialTimeLeftToShow("gameover"), 60.0f);
}

TEST_F(KestroPacing, NetworkWithoutAdapterFailsTenTimesThenOnce)
{
    // No factory or registered id matches "nobody", so each attempt finds no implementation.
    Configure("[" + Network(9, 2, "nobody", "video", "1") + "]", "[]");
    EXPECT_FALSE(KestroAdsManager::ShowRewardedVideo([this] { ++completed; }, [this] { ++failed; }));
    EXPECT_EQ(failed, 1);
    int cantShow = 0;
    // The comparison adds 1 for each matching line. Ten attempts are logged, but the caller's
    // failure callback runs once.
    for (const auto& line : SdkLines(LogLevel::Error))
        cantShow += line == "Cant show nobody, implementation found: False";
    EXPECT_EQ(cantShow, 10);
}

TEST_F(KestroPacing, RefusingAdapterIsReportedAndTheNextNetworkTried)
{
    // The second entry names its adapter by full type name, which works without SetIdForAd. With
    // this show_type the entry of weight 1 is asked first.
    Configure("[" + Network(1, 1, "fake", "interstitial", "1") + "," +
                  Network(2, 1, "KestroTesting::FakeAdsNetwork<2>", "interstitial", "2") + "]",
              "[" + Meta("show_type", "3") + "," + Meta("interstitial_first_boot", "0") + "]");
    Fake::Last().Accepts = false;
    EXPECT_TRUE(Show());
    EXPECT_EQ(Fake::Last().Shows, 1);
    EXPECT_EQ(OtherFake::Last().Shows, 1);
    EXPECT_TRUE(HasSdkLine(LogLevel::Error, "Cant show fake"));
    // The refusing fake returned before storing any callbacks, so only the adapter that accepted
    // can complete the ad.
    OtherFake::Last().Complete();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(failed, 0);
}

TEST_F(KestroPacing, MissingAdTypes)
{
    Configure("[]", "[]");
    EXPECT_FALSE(Show());
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(HasSdkLine(LogLevel::Error, "interstitial is not enabled for this application!"));
    EXPECT_FALSE(KestroAdsManager::ShowRewardedVideo([this] { ++completed; }, [this] { ++failed; }));
    // Still 1: a missing interstitial type runs the failure callback, but a missing video type
    // only logs and returns false.
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(HasSdkLine(LogLevel::Error, "video is not enabled for this application!"));
}

TEST_F(KestroPacing, RewardedSuccessLeavesInterstitialPausesAlone)
{
    ConfigureFake("[]");
    EXPECT_TRUE(KestroAdsManager::ShowRewardedVideo([this] { ++completed; }, [this] { ++failed; }));
    Fake::Last().Complete();
    EXPECT_EQ(completed, 1);
    // Completing a rewarded video starts no interstitial timer, so the location still answers as
    // if never used.
    EXPECT_EQ(KestroAdsManager::GetInterstitialTimeLeftToShow("gameover"), -1.0f);
}

TEST_F(KestroPacing, WithoutConfigurationTheFallbackRestartsThePauseEvenWhenNothingShows)
{
    // A default result brings no configuration. KestroAdsManager then stays uninitialized, while
    // the plain AdsManager is started as the fallback.
    Kestro::OnDownloadConfigCompleted({});
    ASSERT_FALSE(KestroAdsManager::Initialized());
    ASSERT_TRUE(Ads::AdsManager::Initialized());
    Fake::Last().Accepts = false;
    OtherFake::Last().Accepts = false;
    // One second past the default pause of 60, so the pacing does not hold the request back.
    now = 61.0f;
    EXPECT_FALSE(KestroAdsManager::ShowInterstitial([this] { ++completed; }, [this] { ++failed; }, "menu"));
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(HasSdkLine(LogLevel::Info, "KestroAdsManager is not initialized!"));
    // The pause restarts under "gameover" although "menu" was asked for and both adapters refused.
    // The timer of "menu" stays untouched at -1.
    EXPECT_FLOAT_EQ(KestroAdsManager::GetInterstitialTimeLeftToShow("gameover"), 60.0f);
    EXPECT_EQ(KestroAdsManager::GetInterstitialTimeLeftToShow("menu"), -1.0f);
}

TEST_F(KestroPacing, HasQueriesFollowTheGroupOrder)
{
    ConfigureFake("[" + Meta("interstitial_first_boot", "0") + "]");
    EXPECT_TRUE(KestroAdsManager::HasInterstitial("gameover"));
    EXPECT_TRUE(KestroAdsManager::HasRewardedVideo());
    // The fake answers both queries from this one flag, so both must turn false together.
    Fake::Last().Ready = false;
    EXPECT_FALSE(KestroAdsManager::HasInterstitial("gameover"));
    EXPECT_FALSE(KestroAdsManager::HasRewardedVideo());
}

TEST_F(KestroPacing, RegisteringANameTwiceKeepsTheFirstClass)
{
    // The name was taken in the fixture's constructor, so this call logs an error and changes
    // nothing. The second class can still be found by its full type name.
    KestroAdsManager::SetIdForAd<OtherFake>("fake");
    EXPECT_TRUE(HasSdkLine(LogLevel::Error, "fake is already set!"));
    ConfigureFake("[]");
    // An object with several base classes can have a different address for each, so the cast picks
    // the interface the lookup returns.
    EXPECT_EQ(KestroAdsManager::GetRewardedNetworkByName("fake"), static_cast<Ads::IHasRewardedVideo*>(&Fake::Last()));
    EXPECT_EQ(KestroAdsManager::GetInterstitialNetworkByName("KestroTesting::FakeAdsNetwork<2>"),
              static_cast<Ads::IHasInterstitial*>(&OtherFake::Last()));
    EXPECT_EQ(KestroAdsManager::GetInterstitialNetworkByName("unknown"), nullptr);
}

// The ads manager's own choice.
TEST_F(KestroPacing, AdsManagerAsksARefusingPickTwiceAndFailsOnceWhenAllRefuse)
{
    Ads::AdsManager::Initialize();
    auto& first = Fake::Last();
    auto& second = OtherFake::Last();
    EXPECT_EQ(first.Initialized, 1);
    first.Accepts = false;
    // The pick is random; a fixed seed makes the twenty rounds the same in each run.
    Engine::Random::ScopedState seeded(1);
    int firstAsked = 0;
    for (int i = 0; i < 20; ++i) {
        const int before = first.Shows;
        EXPECT_TRUE(Ads::AdsManager::ShowInterstitial(nullptr, [this] { ++failed; }));
        // The difference is the number of times the first adapter was asked in this one call. A
        // highest value of 2 means that it was picked again after refusing, but never a third
        // time.
        firstAsked = std::max(firstAsked, first.Shows - before);
    }
    EXPECT_EQ(firstAsked, 2);
    second.Accepts = false;
    EXPECT_FALSE(Ads::AdsManager::ShowRewardedVideo(nullptr, [this] { ++failed; }));
    // Exactly 1 also shows that none of the twenty earlier calls ran the failure callback,
    // although the first adapter refused in some of them.
    EXPECT_EQ(failed, 1);
}

TEST_F(KestroPacing, AdsManagerBeforeInitialisation)
{
    // Before initialization the query is silent, while the show calls log an error.
    EXPECT_FALSE(Ads::AdsManager::HasRewardedVideo());
    EXPECT_TRUE(log().Entries().empty());
    EXPECT_FALSE(Ads::AdsManager::ShowInterstitial(nullptr, [this] { ++failed; }));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Ads Manager is not initialized!"));
    EXPECT_FALSE(Ads::AdsManager::ShowRewardedVideo(nullptr, [this] { ++failed; }));
    EXPECT_TRUE(HasSdkLine(LogLevel::Error, "Ads Manager is not initialized!"));
    // The failure callbacks are not run in this state; the caller learns of it from the return
    // value alone.
    EXPECT_EQ(failed, 0);
}
