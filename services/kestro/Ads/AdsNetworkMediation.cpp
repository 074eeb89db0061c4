#include "services/kestro/Ads/AdsNetworkMediation.h"

#include "services/kestro/Kestro.h"
#include "services/kestro/Utils/KestroRoutineRunner.h"
#include "services/kestro/Utils/Logger.h"

#include <algorithm>
#include <utility>

namespace kestro::Ads {

using Utils::Logger;

std::array<std::string, 3> AdsNetworkMediation::_adUnitIds = {"0123456789abcdef", "fedcba9876543210", "00112233445566ff"};
std::string AdsNetworkMediation::_sdkKey;
std::shared_ptr<Platform::Ads::IMediationSdk> AdsNetworkMediation::_sdk;
Engine::Event<> AdsNetworkMediation::OnFinishedSdkInitialization;

void AdsNetworkMediation::SetIdForAdUnit(AdsUnits unit, const std::string& id)
{
    if (IsAdsUnit(unit))
        _adUnitIds[static_cast<std::size_t>(unit)] = id;
}

const std::string& AdsNetworkMediation::AdUnitId(AdsUnits unit) { return _adUnitIds[static_cast<std::size_t>(unit)]; }
void AdsNetworkMediation::OverrideSdkKey(const std::string& key) { _sdkKey = key; }
const std::string& AdsNetworkMediation::SdkKey() { return _sdkKey; }
void AdsNetworkMediation::SetSdk(std::shared_ptr<Platform::Ads::IMediationSdk> sdk) { _sdk = std::move(sdk); }

void AdsNetworkMediation::Initialize()
{
    if (!_sdk) {
        Logger::Error("AdsNetworkMediation: no mediation SDK is available");
        return;
    }
    _subscriptions.push_back(_sdk->OnSdkInitialized.Add(this, &AdsNetworkMediation::OnSdkStarted));
    if (Kestro::IsAgeRestrictedUser()) {
        Logger::Info("AdsNetworkMediation: the mediation SDK is not started for an age-restricted user");
        return;
    }
    _sdk->Start();
}

void AdsNetworkMediation::OnSdkStarted()
{
    Logger::Info("AdsNetworkMediation: SDK started");
    OnFinishedSdkInitialization();
    Load(AdsUnits::Interstitial);
    Load(AdsUnits::Rewarded);

    auto& interstitial = _sdk->Interstitial;
    _subscriptions.push_back(interstitial.OnLoaded.Add([this](const std::string&) { OnLoaded(AdsUnits::Interstitial); }));
    _subscriptions.push_back(
        interstitial.OnLoadFailed.Add([this](const std::string&, const std::string& m) { OnLoadFailed(AdsUnits::Interstitial, m); }));
    _subscriptions.push_back(
        interstitial.OnDisplayFailed.Add([this](const std::string&, const std::string& m) { OnDisplayFailed(AdsUnits::Interstitial, m); }));
    _subscriptions.push_back(interstitial.OnHidden.Add([this](const std::string&) { OnInterstitialHidden(); }));

    auto& rewarded = _sdk->Rewarded;
    _subscriptions.push_back(rewarded.OnLoaded.Add([this](const std::string&) { OnLoaded(AdsUnits::Rewarded); }));
    _subscriptions.push_back(rewarded.OnLoadFailed.Add([this](const std::string&, const std::string& m) { OnLoadFailed(AdsUnits::Rewarded, m); }));
    _subscriptions.push_back(
        rewarded.OnDisplayFailed.Add([this](const std::string&, const std::string& m) { OnDisplayFailed(AdsUnits::Rewarded, m); }));
    _subscriptions.push_back(rewarded.OnHidden.Add([this](const std::string&) { OnRewardedHidden(); }));
    _subscriptions.push_back(_sdk->OnRewardedAdReceivedReward.Add([this](const std::string&) { OnRewardReceived(); }));
}

void AdsNetworkMediation::Load(AdsUnits unit)
{
    if (!_sdk)
        return;
    if (unit == AdsUnits::Rewarded)
        _sdk->LoadRewardedAd(AdUnitId(unit));
    else
        _sdk->LoadInterstitial(AdUnitId(unit));
}

bool AdsNetworkMediation::ShowInterstitial(AdAction onCompleted, AdAction onFailed)
{
    if (!_sdk || !_sdk->IsInterstitialReady(AdUnitId(AdsUnits::Interstitial))) {
        Logger::Info("AdsNetworkMediation: interstitial is not ready");
        Load(AdsUnits::Interstitial);
        return false;
    }
    _onCompleted = std::move(onCompleted);
    _onFailed = std::move(onFailed);
    _sdk->ShowInterstitial(AdUnitId(AdsUnits::Interstitial));
    return true;
}

bool AdsNetworkMediation::ShowRewardedVideo(AdAction onCompleted, AdAction onFailed)
{
    if (!_sdk || !_sdk->IsRewardedAdReady(AdUnitId(AdsUnits::Rewarded))) {
        Logger::Info("AdsNetworkMediation: rewarded video is not ready");
        Load(AdsUnits::Rewarded);
        return false;
    }
    _onCompleted = std::move(onCompleted);
    _onFailed = std::move(onFailed);
    _sdk->ShowRewardedAd(AdUnitId(AdsUnits::Rewarded));
    return true;
}

bool AdsNetworkMediation::HasInterstitial() { return _sdk && _sdk->IsInterstitialReady(AdUnitId(AdsUnits::Interstitial)); }
bool AdsNetworkMediation::HasRewardedVideo() { return _sdk && _sdk->IsRewardedAdReady(AdUnitId(AdsUnits::Rewarded)); }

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
    if (!_sdk)
        return;
    const auto& unitId = AdUnitId(AdsUnits::Banner);
    _sdk->CreateBanner(unitId, Platform::Ads::MediationBannerPosition::BottomCenter);
    _sdk->SetBannerBackgroundColor(unitId, Engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    _sdk->ShowBanner(unitId);
}

void AdsNetworkMediation::HideBanner()
{
    if (!_sdk)
        return;
    _sdk->HideBanner(AdUnitId(AdsUnits::Banner));
    _sdk->DestroyBanner(AdUnitId(AdsUnits::Banner));
}

void AdsNetworkMediation::OnLoaded(AdsUnits unit)
{
    Logger::Info(unit == AdsUnits::Rewarded ? "AdsNetworkMediation: rewarded video loaded" : "AdsNetworkMediation: interstitial loaded");
    _retryDelay[Index(unit)] = FirstRetryDelaySeconds;
}

void AdsNetworkMediation::OnLoadFailed(AdsUnits unit, const std::string& message)
{
    // Retrying at once would hammer a network with no fill every frame.
    float& delay = _retryDelay[Index(unit)];
    const float wait = delay;
    delay = std::min(delay * 2.0f, LastRetryDelaySeconds);
    Kestro::RoutineRunner()->StartRoutine(Co_LoadAfter(unit, wait));
    Logger::Error("AdsNetworkMediation: load failed: " + message);
}

Engine::Routine AdsNetworkMediation::Co_LoadAfter(AdsUnits unit, float seconds)
{
    co_await Engine::WaitForSecondsRealtime(seconds);
    Load(unit);
}

void AdsNetworkMediation::OnDisplayFailed(AdsUnits unit, const std::string& message)
{
    Load(unit);
    if (const AdAction onFailed = std::exchange(_onFailed, nullptr))
        onFailed();
    Logger::Error("AdsNetworkMediation: display failed: " + message);
}

void AdsNetworkMediation::OnInterstitialHidden()
{
    Load(AdsUnits::Interstitial);
    if (const AdAction onCompleted = std::exchange(_onCompleted, nullptr))
        onCompleted();
    Logger::Info("AdsNetworkMediation: interstitial hidden");
}

void AdsNetworkMediation::OnRewardReceived()
{
    if (const AdAction onCompleted = std::exchange(_onCompleted, nullptr))
        onCompleted();
    Logger::Info("AdsNetworkMediation: reward received");
}

void AdsNetworkMediation::OnRewardedHidden()
{
    Load(AdsUnits::Rewarded);
    if (_onCompleted && _onFailed)
        std::exchange(_onFailed, nullptr)();
    Logger::Info("AdsNetworkMediation: rewarded video hidden");
}

} // namespace kestro::Ads
