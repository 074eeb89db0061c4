/*
 * Decides when an interstitial may appear at a location and which configured network shows it, and
 * does the network choice for rewarded videos too. A show request asks Kestro for the next
 * network, finds the adapter of that name, tries it and reports the outcome back, up to
 * MaxShowTries times. Each location has its own next allowed time, in game seconds, where a
 * negative value means blocked. Until Initialize has succeeded, requests go to the plain
 * AdsManager instead. Timers, registered ids and adapters live in the runtime's Pacing state.
 */
#include "services/kestro/KestroAdsManager.h"

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "services/kestro/Kestro.h"
#include "services/kestro/KestroRuntime.h"
#include "services/kestro/KestroSettings.h"
#include "services/kestro/Utils/Logger.h"

namespace kestro {

using Utils::Logger;

namespace {

const std::string InterstitialType(KestroSettings::InterstitialAdTypeString);
const std::string RewardedType(KestroSettings::RewardedAdTypeString);
const std::string GameoverLocation = "gameover";

// The registered class first, then the namespace-qualified class name.
template <typename Capability>
Capability* FindByName(const std::vector<Capability*>& adapters, const std::map<std::string, std::type_index>& idMap,
                       const std::string& name)
{
    // A registered id is final: when no adapter has exactly that class, the result is null and the
    // name comparison below is not tried. An adapter derived from the registered class does not
    // match either.
    if (const auto registered = idMap.find(name); registered != idMap.end()) {
        for (auto* adapter : adapters)
            if (std::type_index(typeid(*adapter)) == registered->second)
                return adapter;
        return nullptr;
    }
    for (auto* adapter : adapters) {
        // The capability interface is cast across to IAdsNetwork to reach the class name; an
        // adapter that does not implement it is skipped.
        const auto* network = dynamic_cast<const Ads::IAdsNetwork*>(adapter);
        if (network != nullptr && network->FullTypeName() == name)
            return adapter;
    }
    return nullptr;
}

KestroAdsManager::State& Run() { return KestroRuntime::Current().Pacing; }

} // namespace

bool KestroAdsManager::Initialized() { return Run().Initialized; }

// A time source set through SetTimeSource replaces the engine clock for every pacing decision
// here, so stored times and comparisons must come from the same clock.
float KestroAdsManager::Now()
{
    const auto& timeSource = Run().TimeSource;
    return timeSource ? timeSource() : Engine::Time::time();
}

void KestroAdsManager::SetTimeSource(std::function<float()> now) { Run().TimeSource = std::move(now); }

// AdsManager is initialized first and on every call, since the fallback paths need it even when
// Kestro did not start. The adapters are fetched only on the first call that finds Kestro
// initialized; later calls return early.
void KestroAdsManager::Initialize()
{
    Ads::AdsManager::Initialize();
    if (Run().Initialized)
        return;
    if (!Kestro::Initialized()) {
        Logger::Error("kestro plugin is not initialized! Call Kestro.Initialize first.");
        return;
    }
    Run().CachedComponents = Ads::AdsManager::GetCachedComponentsBundle();
    Run().Initialized = true;
    Logger::Info("KestroAdsManagers successfully initialized");
}

// The first registration of an id wins; a second one is logged and ignored.
void KestroAdsManager::SetIdForAd(const std::string& id, std::type_index type)
{
    if (Run().IdMap.contains(id)) {
        Logger::Error(id + " is already set!");
        return;
    }
    Run().IdMap.emplace(id, type);
}

Ads::IHasInterstitial* KestroAdsManager::GetInterstitialNetworkByName(const std::string& name)
{
    return FindByName(Run().CachedComponents.InterstitialsNetworks, Run().IdMap, name);
}

Ads::IHasRewardedVideo* KestroAdsManager::GetRewardedNetworkByName(const std::string& name)
{
    return FindByName(Run().CachedComponents.RewardedVideos, Run().IdMap, name);
}

// The location's own key comes before the general key, and the built-in default is last. With 30
// under the location's key and 90 under the general one, the delay is 30 seconds. A negative delay
// blocks interstitials at that location.
float KestroAdsManager::GetInterstitialDelay(const std::string& location)
{
    const std::string locationKey = Engine::Format(KestroSettings::InterstitialDelayKeyLocationTemplate, location);
    if (Kestro::HasMetadataKey(locationKey))
        return static_cast<float>(Kestro::GetMetadataValue<int>(locationKey, 0));
    if (Kestro::HasMetadataKey(KestroSettings::InterstitialDelayKey))
        return static_cast<float>(Kestro::GetMetadataValue<int>(KestroSettings::InterstitialDelayKey, 0));
    return static_cast<float>(KestroSettings::DefaultInterstitialDelay);
}

// At time 100 a delay of 45 gives 145, while a negative delay gives -1, the mark for blocked.
float KestroAdsManager::CalculateNextInterstitialTimeForLocation(const std::string& location)
{
    const float delay = GetInterstitialDelay(location);
    return delay < 0.0f ? -1.0f : Now() + delay;
}

void KestroAdsManager::ResetInterstitialTimer(const std::string& location)
{
    Run().NextInterstitialsTimesMap[location] = CalculateNextInterstitialTimeForLocation(location);
}

// Also records the first allowed time when a location is asked about for the first time, so the
// question itself changes state. Once recorded, the time stays until the timer is reset, and a
// delay changed in the metadata meanwhile does not move it.
bool KestroAdsManager::CanShowInterstitial(const std::string& location)
{
    auto& times = Run().NextInterstitialsTimesMap;
    if (!times.contains(location)) {
        // The first allowed time is absolute game time, not now plus a pause.
        times[location] = GetInterstitialDelay(location) < 0.0f
                              ? -1.0f
                              : static_cast<float>(Kestro::GetMetadataValue<int>(KestroSettings::InterstitialFirstBootKey, 60));
    }
    const float next = times[location];
    // Without the second test a blocked location, stored as -1, would pass at once because the
    // clock is already beyond it.
    return Now() >= next && next >= 0.0f;
}

// Gives -1 for a location that has no entry yet, and reads without adding one. A time already past
// comes back as 0, not as a negative number.
float KestroAdsManager::GetInterstitialTimeLeftToShow(const std::string& location)
{
    const auto& times = Run().NextInterstitialsTimesMap;
    const auto it = times.find(location);
    if (it == times.end())
        return -1.0f;
    const float left = it->second - Now();
    return left > 0.0f ? left : 0.0f;
}

void KestroAdsManager::LogNotReady(const std::string& location)
{
    // The lookup would add an entry of 0 for an unknown location and so skip its first pause; the
    // callers run CanShowInterstitial first, which makes the entry.
    Logger::Info(Engine::Format("Interstitial {0} is not ready! {1}s to display ad", location, Run().NextInterstitialsTimesMap[location] - Now()));
}

bool KestroAdsManager::ShowInterstitial(const Ads::AdAction& onCompleted, const Ads::AdAction& onFailed, const std::string& location)
{
    if (!Run().Initialized) {
        Logger::Info("KestroAdsManager is not initialized!");
        // The fallback runs on the timer of the gameover location, whichever location was passed
        // in.
        return ShowDefaultInterstitial(onCompleted, onFailed, GameoverLocation);
    }
    if (!Kestro::IsAdTypeSupported(InterstitialType)) {
        Logger::Error(InterstitialType + " is not enabled for this application!");
    } else if (!CanShowInterstitial(location)) {
        LogNotReady(location);
    } else {
        // Each try asks for the next network again after the failure has been reported. The timer
        // restarts only after a successful show, so when every try fails the location stays open
        // for another request.
        for (int attempt = 0; attempt < MaxShowTries; ++attempt) {
            const auto network = Kestro::NextAdNetworkForType(std::string_view(InterstitialType));
            auto* adapter = GetInterstitialNetworkByName(network.NetworkName);
            if (adapter != nullptr && adapter->ShowInterstitial(onCompleted, onFailed)) {
                Kestro::ReportAdNetworkSuccess(InterstitialType, network.NetworkName);
                ResetInterstitialTimer(location);
                return true;
            }
            Kestro::ReportAdNetworkFail(InterstitialType, network.NetworkName);
            Logger::Error(Engine::Format("Cant show {0}", network.NetworkName));
        }
    }
    if (onFailed)
        onFailed();
    return false;
}

bool KestroAdsManager::ShowDefaultInterstitial(const Ads::AdAction& onCompleted, const Ads::AdAction& onFailed, const std::string& location)
{
    if (CanShowInterstitial(location)) {
        // The pause restarts with the attempt, shown or not.
        Run().NextInterstitialsTimesMap[location] = CalculateNextInterstitialTimeForLocation(location);
        return Ads::AdsManager::ShowInterstitial(onCompleted, onFailed);
    }
    if (onFailed)
        onFailed();
    return false;
}

// Applies the same timer as showing does, then looks through the type's networks until one adapter
// has an ad ready. Unlike a show, it neither asks for the next network nor reports a result.
bool KestroAdsManager::HasInterstitial(const std::string& location)
{
    if (!Run().Initialized)
        return Ads::AdsManager::HasInterstitial();
    if (!CanShowInterstitial(location)) {
        LogNotReady(location);
        return false;
    }
    const auto networks = Kestro::GetSupportedAdsNetworksForType(InterstitialType);
    if (!networks)
        return false;
    for (const auto& network : *networks)
        if (auto* adapter = GetInterstitialNetworkByName(network.NetworkName); adapter != nullptr && adapter->HasInterstitial())
            return true;
    return false;
}

// Rewarded videos follow the same tries and reports as interstitials but have no location and no
// pause, so they neither check nor restart a timer.
bool KestroAdsManager::ShowRewardedVideo(const Ads::AdAction& onCompleted, const Ads::AdAction& onFailed)
{
    if (!Run().Initialized) {
        Logger::Info("KestroManager is not initialized!");
        return Ads::AdsManager::ShowRewardedVideo(onCompleted, onFailed);
    }
    if (!Kestro::IsAdTypeSupported(RewardedType)) {
        Logger::Error(Engine::Format("{0} is not enabled for this application!", RewardedType));
        return false;
    }
    for (int attempt = 0; attempt < MaxShowTries; ++attempt) {
        const auto network = Kestro::NextAdNetworkForType(std::string_view(RewardedType));
        auto* adapter = GetRewardedNetworkByName(network.NetworkName);
        if (adapter != nullptr && adapter->ShowRewardedVideo(onCompleted, onFailed)) {
            Kestro::ReportAdNetworkSuccess(RewardedType, network.NetworkName);
            return true;
        }
        Kestro::ReportAdNetworkFail(RewardedType, network.NetworkName);
        Logger::Error(Engine::Format("Cant show {0}, implementation found: {1}", network.NetworkName, adapter != nullptr ? "True" : "False"));
    }
    if (onFailed)
        onFailed();
    return false;
}

bool KestroAdsManager::HasRewardedVideo()
{
    if (!Run().Initialized)
        return Ads::AdsManager::HasRewardedVideo();
    // No timer is involved; one configured network with a ready video is enough.
    const auto networks = Kestro::GetSupportedAdsNetworksForType(RewardedType);
    if (!networks)
        return false;
    for (const auto& network : *networks)
        if (auto* adapter = GetRewardedNetworkByName(network.NetworkName); adapter != nullptr && adapter->HasRewardedVideo())
            return true;
    return false;
}

} // namespace kestro
