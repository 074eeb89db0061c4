/*
 * Adapts the mediation SDK to the ad interfaces. Settings, unit ids and the SDK itself live in the
 * current runtime, while pending callbacks, retry delays and subscriptions belong to the adapter.
 * Initialize waits for the SDK's start event, which loads both full-screen units and connects
 * their events. A show call stores the caller's callbacks, and later SDK events consume them and
 * load the next ad. Interstitials and rewarded videos share one pair of callbacks.
 */
#include "services/kestro/Ads/AdsNetworkMediation.h"

#include "services/kestro/Kestro.h"
#include "services/kestro/KestroRuntime.h"
#include "services/kestro/Utils/KestroRoutineRunner.h"
#include "services/kestro/Utils/Logger.h"

#include <algorithm>
#include <utility>

namespace kestro::Ads {

using Utils::Logger;

namespace {

AdsNetworkMediation::Settings& Run() { return KestroRuntime::Current().Mediation; }
Platform::Ads::IMediationSdk* Sdk() { return Run().Sdk.get(); }

} // namespace

Engine::EventSink<> AdsNetworkMediation::OnFinishedSdkInitialization() { return Run().OnFinishedSdkInitialization; }

void AdsNetworkMediation::SetIdForAdUnit(AdsUnits unit, const std::string& id)
{
    // The unit serves directly as an index into the ids, so one that IsAdsUnit rejects is ignored.
    if (IsAdsUnit(unit))
        Run().AdUnitIds[static_cast<std::size_t>(unit)] = id;
}

const std::string& AdsNetworkMediation::AdUnitId(AdsUnits unit) { return Run().AdUnitIds[static_cast<std::size_t>(unit)]; }
void AdsNetworkMediation::OverrideSdkKey(const std::string& key) { Run().SdkKey = key; }
const std::string& AdsNetworkMediation::SdkKey() { return Run().SdkKey; }
void AdsNetworkMediation::SetSdk(std::shared_ptr<Platform::Ads::IMediationSdk> sdk) { Run().Sdk = std::move(sdk); }

void AdsNetworkMediation::Initialize()
{
    if (!Sdk()) {
        Logger::Error("AdsNetworkMediation: no mediation SDK is available");
        return;
    }
    // Subscribed before Start, so an event raised during that call is not missed.
    _subscriptions.push_back(Sdk()->OnSdkInitialized().Add(this, &AdsNetworkMediation::OnSdkStarted));
    if (Kestro::IsAgeRestrictedUser()) {
        Logger::Info("AdsNetworkMediation: the mediation SDK is not started for an age-restricted user");
        return;
    }
    Sdk()->Start();
}

void AdsNetworkMediation::OnSdkStarted()
{
    Logger::Info("AdsNetworkMediation: SDK started");
    // Listeners are told before the first loads are requested, so unit ids they set in a direct
    // handler are used by those loads.
    Run().OnFinishedSdkInitialization();
    Load(AdsUnits::Interstitial);
    Load(AdsUnits::Rewarded);

    const auto interstitial = Sdk()->Interstitial();
    _subscriptions.push_back(interstitial.OnLoaded.Add([this](const std::string&) { OnLoaded(AdsUnits::Interstitial); }));
    _subscriptions.push_back(
        interstitial.OnLoadFailed.Add([this](const std::string&, const std::string& m) { OnLoadFailed(AdsUnits::Interstitial, m); }));
    _subscriptions.push_back(
        interstitial.OnDisplayFailed.Add([this](const std::string&, const std::string& m) { OnDisplayFailed(AdsUnits::Interstitial, m); }));
    _subscriptions.push_back(interstitial.OnHidden.Add([this](const std::string&) { OnInterstitialHidden(); }));

    const auto rewarded = Sdk()->Rewarded();
    _subscriptions.push_back(rewarded.OnLoaded.Add([this](const std::string&) { OnLoaded(AdsUnits::Rewarded); }));
    _subscriptions.push_back(rewarded.OnLoadFailed.Add([this](const std::string&, const std::string& m) { OnLoadFailed(AdsUnits::Rewarded, m); }));
    _subscriptions.push_back(
        rewarded.OnDisplayFailed.Add([this](const std::string&, const std::string& m) { OnDisplayFailed(AdsUnits::Rewarded, m); }));
    _subscriptions.push_back(rewarded.OnHidden.Add([this](const std::string&) { OnRewardedHidden(); }));
    _subscriptions.push_back(Sdk()->OnRewardedAdReceivedReward().Add([this](const std::string&) { OnRewardReceived(); }));
}

void AdsNetworkMediation::Load(AdsUnits unit)
{
    if (!Sdk())
        return;
    // Every unit other than Rewarded loads as an interstitial, so Banner must not be passed;
    // ShowBanner creates that one itself.
    if (unit == AdsUnits::Rewarded)
        Sdk()->LoadRewardedAd(AdUnitId(unit));
    else
        Sdk()->LoadInterstitial(AdUnitId(unit));
}

bool AdsNetworkMediation::ShowInterstitial(AdAction onCompleted, AdAction onFailed)
{
    // A refusal also requests a load, so a later call may find an ad ready. It returns false
    // without calling onFailed, which lets AdsManager try another adapter.
    if (!Sdk() || !Sdk()->IsInterstitialReady(AdUnitId(AdsUnits::Interstitial))) {
        Logger::Info("AdsNetworkMediation: interstitial is not ready");
        Load(AdsUnits::Interstitial);
        return false;
    }
    // Stored only once the ad is known to be ready, so a refused call leaves the callbacks of an
    // earlier ad untouched. They are set before the show call because its events may need them.
    _onCompleted = std::move(onCompleted);
    _onFailed = std::move(onFailed);
    Sdk()->ShowInterstitial(AdUnitId(AdsUnits::Interstitial));
    return true;
}

bool AdsNetworkMediation::ShowRewardedVideo(AdAction onCompleted, AdAction onFailed)
{
    if (!Sdk() || !Sdk()->IsRewardedAdReady(AdUnitId(AdsUnits::Rewarded))) {
        Logger::Info("AdsNetworkMediation: rewarded video is not ready");
        Load(AdsUnits::Rewarded);
        return false;
    }
    _onCompleted = std::move(onCompleted);
    _onFailed = std::move(onFailed);
    Sdk()->ShowRewardedAd(AdUnitId(AdsUnits::Rewarded));
    return true;
}

bool AdsNetworkMediation::HasInterstitial() { return Sdk() && Sdk()->IsInterstitialReady(AdUnitId(AdsUnits::Interstitial)); }
bool AdsNetworkMediation::HasRewardedVideo() { return Sdk() && Sdk()->IsRewardedAdReady(AdUnitId(AdsUnits::Rewarded)); }

void AdsNetworkMediation::PreloadInterstitial()
{
    Logger::Info("AdsNetworkMediation: preload interstitial " + AdUnitId(AdsUnits::Interstitial));
    Load(AdsUnits::Interstitial);
}

void AdsNetworkMediation::PreloadRewardedVideos()
{
    Logger::Info("AdsNetworkMediation: preload rewarded video " + AdUnitId(AdsUnits::Rewarded));
    Load(AdsUnits::Rewarded);
}

void AdsNetworkMediation::ShowBanner()
{
    if (!Sdk())
        return;
    // The banner is created on each show and destroyed by HideBanner, so no banner is kept between
    // the two.
    const auto& unitId = AdUnitId(AdsUnits::Banner);
    Sdk()->CreateBanner(unitId, Platform::Ads::MediationBannerPosition::BottomCenter);
    Sdk()->SetBannerBackgroundColor(unitId, Engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    Sdk()->ShowBanner(unitId);
}

void AdsNetworkMediation::HideBanner()
{
    if (!Sdk())
        return;
    Sdk()->HideBanner(AdUnitId(AdsUnits::Banner));
    Sdk()->DestroyBanner(AdUnitId(AdsUnits::Banner));
}

void AdsNetworkMediation::OnLoaded(AdsUnits unit)
{
    Logger::Info(unit == AdsUnits::Rewarded ? "AdsNetworkMediation: rewarded video loaded" : "AdsNetworkMediation: interstitial loaded");
    // A successful load ends the backoff, and the next failure waits the shortest time again.
    _retryDelay[Index(unit)] = FirstRetryDelaySeconds;
}

void AdsNetworkMediation::OnLoadFailed(AdsUnits unit, const std::string& message)
{
    // Retrying at once would hammer a network with no fill every frame.
    float& delay = _retryDelay[Index(unit)];
    // The current delay is used for this retry and the doubled one kept for the next: starting
    // from d, failures in a row wait d, 2d, 4d and so on up to LastRetryDelaySeconds. Each unit
    // has its own delay.
    const float wait = delay;
    delay = std::min(delay * 2.0f, LastRetryDelaySeconds);
    Kestro::RoutineRunner()->StartRoutine(Co_LoadAfter(unit, wait));
    Logger::Error("AdsNetworkMediation: load failed: " + message);
}

Engine::Routine AdsNetworkMediation::Co_LoadAfter(AdsUnits unit, float seconds)
{
    // Waits in real time, so a paused or slowed game clock does not hold up the retry.
    co_await Engine::WaitForSecondsRealtime(seconds);
    Load(unit);
}

void AdsNetworkMediation::OnDisplayFailed(AdsUnits unit, const std::string& message)
{
    Load(unit);
    // The exchange empties the member before the call, so the callback runs once and may itself
    // show another ad without its new callbacks being wiped. Handlers below do the same.
    if (const AdAction onFailed = std::exchange(_onFailed, nullptr))
        onFailed();
    Logger::Error("AdsNetworkMediation: display failed: " + message);
}

void AdsNetworkMediation::OnInterstitialHidden()
{
    Load(AdsUnits::Interstitial);
    // For an interstitial, closing the ad is what counts as completion.
    if (const AdAction onCompleted = std::exchange(_onCompleted, nullptr))
        onCompleted();
    Logger::Info("AdsNetworkMediation: interstitial hidden");
}

void AdsNetworkMediation::OnRewardReceived()
{
    // A rewarded video completes here, when the reward arrives, and not when it closes. Emptying
    // _onCompleted also tells OnRewardedHidden that the reward was given.
    if (const AdAction onCompleted = std::exchange(_onCompleted, nullptr))
        onCompleted();
    Logger::Info("AdsNetworkMediation: reward received");
}

void AdsNetworkMediation::OnRewardedHidden()
{
    Load(AdsUnits::Rewarded);
    // Both callbacks still being held means the video closed with no reward, so the caller is told
    // it failed. After a reward _onCompleted is empty, and after a display failure _onFailed is,
    // so neither case reports a failure here.
    if (_onCompleted && _onFailed)
        std::exchange(_onFailed, nullptr)();
    Logger::Info("AdsNetworkMediation: rewarded video hidden");
}

} // namespace kestro::Ads
