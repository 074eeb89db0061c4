/*
 * Connects the game's ad requests to the ads SDK, with the outside networks played by one shared
 * simulated network. Awake sets up hosts, overlay, network SDKs and unit ids, and starts the SDK
 * last. Each request then creates a context, hands the SDK a success and a failure action, and
 * returns the context to the caller. Those actions may run during the call or later, so the
 * context's finished flag decides which report counts.
 */
#include "services/ads/AdsManagerKestro.h"

#include "engine/assets/TextResources.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/di/DiContainer.h"
#include "engine/serialize/Json.h"
#include "platform/ads/AdOverlayWindow.h"
#include "platform/ads/SimulatedAdsTicker.h"
#include "platform/ads/SimulatedMediationSdk.h"
#include "platform/ads/SimulatedVendorAds.h"
#include "services/kestro/Ads/AdsNetworkMediation.h"
#include "services/kestro/Ads/AdsNetworkVendor.h"
#include "services/kestro/Kestro.h"
#include "services/kestro/KestroAdsManager.h"
#include "services/kestro/KestroSettings.h"
#include "services/platform/SdkWindowsInputGate.h"

namespace Services {
namespace {

Platform::Ads::SimulatedAdSettings LoadSimulatedAdSettings()
{
    Platform::Ads::SimulatedAdSettings settings;
    const auto text = Engine::TextResources::Load(AdsManagerKestro::SimulatedAdsResourceName);
    std::string error;
    // A missing resource leaves the defaults without a log entry. A failed parse returns a new
    // object, so that no half-filled settings get out.
    if (text && !Engine::Json::TryParse(*text, settings, error)) {
        Engine::Log::Error("Simulated ads settings do not read: " + error);
        return {};
    }
    return settings;
}

} // namespace

using kestro::KestroAdsManager;
using kestro::Ads::AdsNetworkMediation;
using kestro::Ads::AdsNetworkVendor;
using kestro::Ads::AdsUnits;

AdsManagerKestro::AdsManagerKestro(std::shared_ptr<Platform::Ads::SimulatedAdNetwork> network, std::optional<KestroAdsSettings> settings)
    : _network(std::move(network)), _settings(std::move(settings))
{
}

void AdsManagerKestro::Inject(Engine::DiContainer& container) { _inputGate = container.TryResolve<SdkWindowsInputGate>(); }

void AdsManagerKestro::Awake() { InitializeKestro(); }

void AdsManagerKestro::OnDestroy() { kestro::Kestro::Reset(); }

void AdsManagerKestro::InitializeKestro()
{
    // Settings given to the constructor win over the resource, which is then not read.
    const KestroAdsSettings settings = _settings ? *_settings : KestroAdsSettings::Load();
    kestro::KestroSettings::SetHosts({settings.ConfigHost, settings.ProductionContentHost, settings.TestContentHost, settings.PrivacyPolicyURL});

    if (!_network)
        _network = std::make_shared<Platform::Ads::SimulatedAdNetwork>(LoadSimulatedAdSettings());
    // A network that already has an overlay keeps it; no window is built and the input gate is
    // told nothing.
    if (!_network->HasOverlay()) {
        auto* window = Platform::Ads::AdOverlayWindow::Build(transform());
        _network->SetOverlay(window->Overlay());
        // Inject must have run before this point, or the window is never added to the gate.
        if (_inputGate) _inputGate->AddWindow(window->gameObject());
    }
    // The ticker and both SDK objects below hold the same network, so they work on common state.
    world()->AddSystem(std::make_unique<Platform::Ads::SimulatedAdsTicker>(_network));
    AdsNetworkVendor::SetSdk(std::make_shared<Platform::Ads::SimulatedVendorAds>(_network));
    AdsNetworkMediation::SetSdk(std::make_shared<Platform::Ads::SimulatedMediationSdk>(_network));

    AdsNetworkVendor::SetGameId(settings.VendorGameId);
    AdsNetworkVendor::SetAdUnitId(AdsUnits::Interstitial, settings.VendorInterstitialUnitId);
    AdsNetworkVendor::SetAdUnitId(AdsUnits::Rewarded, settings.VendorRewardedUnitId);
    AdsNetworkVendor::SetAdUnitId(AdsUnits::Banner, settings.VendorBannerUnitId);
    AdsNetworkMediation::SetIdForAdUnit(AdsUnits::Interstitial, settings.MediationInterstitialUnitId);
    AdsNetworkMediation::SetIdForAdUnit(AdsUnits::Rewarded, settings.MediationRewardedUnitId);
    AdsNetworkMediation::SetIdForAdUnit(AdsUnits::Banner, settings.MediationBannerUnitId);
    AdsNetworkMediation::OverrideSdkKey(settings.MediationSdkKey);
    KestroAdsManager::SetIdForAd<AdsNetworkVendor>(settings.VendorNetworkName);
    // Comes after the SDK objects, unit ids and network name are set, so that the start finds them
    // in place.
    kestro::Kestro::Initialize(settings.ApplicationKey, false);
}

std::shared_ptr<ShowAdContext> AdsManagerKestro::ShowInterstitial() { return Request(EAdType::Interstitial); }
std::shared_ptr<ShowAdContext> AdsManagerKestro::ForceShowInterstitial() { return Request(EAdType::Interstitial); }
std::shared_ptr<ShowAdContext> AdsManagerKestro::ShowRewarded() { return Request(EAdType::RewardedVideo); }

std::shared_ptr<ShowAdContext> AdsManagerKestro::Request(EAdType type)
{
    // This context is not finished and its Completed is not raised; the caller learns of the
    // refusal from Response alone.
    if (!KestroAdsManager::Initialized())
        return std::make_shared<ShowAdContext>(type, EShowAdResponse::FailedToShow);
    // A passing state: ShowAd replaces it with Showing or a final response before the caller gets
    // the context.
    auto context = std::make_shared<ShowAdContext>(type, EShowAdResponse::TryingToShow);
    ShowAd(context);
    return context;
}

void AdsManagerKestro::ShowAd(const std::shared_ptr<ShowAdContext>& context)
{
    // An ad reports one outcome; a network that reports a second one (a reward after the
    // close) is heard and ignored.
    const auto dropped = [](const char* outcome) { Engine::Log::Warning(std::string("AdsManagerKestro: a later ") + outcome + " of a finished ad was dropped"); };
    const bool rewarded = context->AdType() == EAdType::RewardedVideo;
    // Both actions share ownership of the context, so it lives until the SDK lets go of them, even
    // if the caller drops it.
    const kestro::Ads::AdAction success = [context, rewarded, dropped] {
        // Finish would refuse a second outcome too, but the test must come before the timer reset,
        // or a repeated success would reset it again.
        if (context->IsFinished()) {
            dropped("success");
            return;
        }
        // Done before Finish raises Completed, so a handler that asks for an interstitial at once
        // meets the timer already reset.
        if (rewarded)
            KestroAdsManager::ResetInterstitialTimer(InterstitialLocation);
        context->Finish(EShowAdResponse::Completed, true);
    };
    const kestro::Ads::AdAction failure = [context, dropped] {
        // Finish answers false when an outcome is already recorded, so only a late failure is
        // logged.
        if (!context->Finish(EShowAdResponse::FailedToShow, false))
            dropped("failure");
    };

    bool started = false;
    if (context->AdType() == EAdType::Interstitial)
        started = KestroAdsManager::ShowInterstitial(success, failure, InterstitialLocation);
    else if (rewarded)
        started = KestroAdsManager::ShowRewardedVideo(success, failure);
    else
        return;

    if (started) {
        // The success or failure action may already have run inside the call; setting Showing then
        // would overwrite the final response.
        if (!context->IsFinished())
            context->SetResponse(EShowAdResponse::Showing);
    } else {
        // Already finished when every network refused and the failure action ran inside the call.
        context->Finish(EShowAdResponse::FailedToShow, false);
    }
}

} // namespace Services
