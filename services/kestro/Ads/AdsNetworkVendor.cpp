/*
 * Drives the vendor ads SDK through load, show and reload, and tracks each unit in a context keyed
 * by its ad unit id. Initialize fills the contexts and starts the SDK, whose completion callback
 * requests the first interstitial and rewarded loads. A finished load sets Ready; Show clears it
 * and stores the caller's actions; the callback that ends the show takes them out, requests the
 * next load and runs at most one. Settings live in the current KestroRuntime, and ids must be set
 * before Initialize because it uses them as map keys.
 */
#include "services/kestro/Ads/AdsNetworkVendor.h"

#include "services/kestro/KestroRuntime.h"
#include "services/kestro/Utils/Logger.h"

#include <utility>

namespace kestro::Ads {

using Platform::Ads::ToString;
using Utils::Logger;

namespace {

AdsNetworkVendor::Settings& Run() { return KestroRuntime::Current().Vendor; }
Platform::Ads::IVendorAdsSdk* Sdk() { return Run().Sdk.get(); }

} // namespace

void AdsNetworkVendor::SetGameId(const std::string& id) { Run().GameId = id; }

void AdsNetworkVendor::SetAdUnitId(AdsUnits unit, const std::string& id)
{
    // The unit becomes an array index, so a value outside the enum is ignored.
    if (IsAdsUnit(unit))
        Run().AdUnitIds[static_cast<std::size_t>(unit)] = id;
}

const std::string& AdsNetworkVendor::AdUnitId(AdsUnits unit) { return Run().AdUnitIds[static_cast<std::size_t>(unit)]; }

void AdsNetworkVendor::SetSdk(std::shared_ptr<Platform::Ads::IVendorAdsSdk> sdk) { Run().Sdk = std::move(sdk); }

void AdsNetworkVendor::Initialize()
{
    if (Run().GameId.empty()) {
        Logger::Error("AdsNetworkVendor: game id is empty, initialization stopped");
        return;
    }
    // An empty unit id is only logged, whereas an empty game id has already stopped the start
    // above.
    for (const auto unit : {AdsUnits::Interstitial, AdsUnits::Rewarded, AdsUnits::Banner}) {
        if (AdUnitId(unit).empty())
            Logger::Error("AdsNetworkVendor: ad unit id is empty, initialization goes on");
    }
    // The contexts are filled before the SDK is started, so a callback that arrives during its
    // Initialize already finds its unit. The ids must differ, as units with the same id would
    // share one entry.
    for (const auto unit : {AdsUnits::Interstitial, AdsUnits::Rewarded, AdsUnits::Banner})
        _contexts[AdUnitId(unit)] = AdUnitContext{unit, nullptr, nullptr, false};
    if (!Sdk()) {
        Logger::Error("AdsNetworkVendor: no vendor ads SDK is available");
        return;
    }
    Sdk()->Initialize(Run().GameId, false, this);
}

void AdsNetworkVendor::OnInitializationComplete()
{
    Logger::Info("AdsNetworkVendor: initialization complete");
    LoadUnit(AdsUnits::Interstitial);
    LoadUnit(AdsUnits::Rewarded);
}

void AdsNetworkVendor::OnInitializationFailed(Platform::Ads::VendorAdsInitializationError error, const std::string& message)
{
    Logger::Error(std::string("AdsNetworkVendor: initialization failed: ") + ToString(error) + " - " + message);
}

void AdsNetworkVendor::LoadUnit(AdsUnits unit)
{
    if (Sdk())
        Sdk()->Load(AdUnitId(unit), this);
}

// Gives null for an id that has no context, so callers check before use. The pointer stays valid
// when other entries are added, since map elements do not move.
AdsNetworkVendor::AdUnitContext* AdsNetworkVendor::Find(const std::string& unitId)
{
    const auto it = _contexts.find(unitId);
    return it == _contexts.end() ? nullptr : &it->second;
}

bool AdsNetworkVendor::IsReady(AdsUnits unit) const
{
    const auto it = _contexts.find(AdUnitId(unit));
    return it != _contexts.end() && it->second.Ready;
}

void AdsNetworkVendor::OnAdLoaded(const std::string& unitId)
{
    Logger::Info("AdsNetworkVendor: ad loaded: " + unitId);
    if (auto* context = Find(unitId))
        context->Ready = true;
}

// No retry happens here: the next request comes from a preload call or from a Show that finds the
// unit not ready.
void AdsNetworkVendor::OnAdFailedToLoad(const std::string& unitId, Platform::Ads::VendorAdsLoadError error, const std::string& message)
{
    Logger::Error("AdsNetworkVendor: failed to load " + unitId + ": " + ToString(error) + " - " + message);
}

// On a false result the new actions are dropped and those stored in the context are left alone. A
// unit that is not ready is requested again, so a later call can succeed.
bool AdsNetworkVendor::Show(AdsUnits unit, AdAction onCompleted, AdAction onFailed, const char* notLoadedMessage)
{
    Logger::Info("AdsNetworkVendor: show " + AdUnitId(unit));
    if (Sdk() && Sdk()->IsShowing()) {
        Logger::Info("Already showing ad, skipping");
        return false;
    }
    auto* context = Find(AdUnitId(unit));
    if (context == nullptr || !context->Ready) {
        Logger::Info(notLoadedMessage);
        LoadUnit(unit);
        return false;
    }
    // One load serves one show, so Ready is cleared here. The actions are stored before the SDK is
    // called, so a callback that arrives during that call finds them.
    context->Ready = false;
    context->OnCompleted = std::move(onCompleted);
    context->OnFailed = std::move(onFailed);
    Sdk()->Show(AdUnitId(unit), this);
    return true;
}

bool AdsNetworkVendor::ShowInterstitial(AdAction onCompleted, AdAction onFailed)
{
    return Show(AdsUnits::Interstitial, std::move(onCompleted), std::move(onFailed), "Interstitial is not loaded");
}

bool AdsNetworkVendor::ShowRewardedVideo(AdAction onCompleted, AdAction onFailed)
{
    return Show(AdsUnits::Rewarded, std::move(onCompleted), std::move(onFailed), "Rewarded is not loaded");
}

void AdsNetworkVendor::PreloadInterstitial() { LoadUnit(AdsUnits::Interstitial); }
void AdsNetworkVendor::PreloadRewardedVideos() { LoadUnit(AdsUnits::Rewarded); }
bool AdsNetworkVendor::HasInterstitial() { return IsReady(AdsUnits::Interstitial); }
bool AdsNetworkVendor::HasRewardedVideo() { return IsReady(AdsUnits::Rewarded); }

void AdsNetworkVendor::OnShowFailure(const std::string& unitId, Platform::Ads::VendorAdsShowError error, const std::string& message)
{
    Logger::Error("AdsNetworkVendor: show failed " + unitId + ": " + ToString(error) + " - " + message);
    auto* context = Find(unitId);
    if (context == nullptr)
        return;
    // Both actions leave the context before the caller's code runs, so an action that starts
    // another show does not have its new pair cleared afterwards.
    const AdAction onFailed = std::exchange(context->OnFailed, nullptr);
    context->OnCompleted = nullptr;
    LoadUnit(context->Unit);
    if (onFailed)
        onFailed();
}

void AdsNetworkVendor::OnShowComplete(const std::string& unitId, Platform::Ads::VendorAdsShowCompletionState state)
{
    Logger::Info("AdsNetworkVendor: show complete " + unitId + ": " + ToString(state));
    auto* context = Find(unitId);
    if (context == nullptr)
        return;
    // The end state matters for rewarded videos only: Completed runs OnCompleted and any other
    // state runs OnFailed. An interstitial runs OnCompleted whatever the state.
    const bool completed = context->Unit != AdsUnits::Rewarded || state == Platform::Ads::VendorAdsShowCompletionState::Completed;
    // A copy is needed because the context's own actions are cleared before this one runs.
    const AdAction action = completed ? context->OnCompleted : context->OnFailed;
    context->OnCompleted = nullptr;
    context->OnFailed = nullptr;
    LoadUnit(context->Unit);
    if (action)
        action();
}

} // namespace kestro::Ads
