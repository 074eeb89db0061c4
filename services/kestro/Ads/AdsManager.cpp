/*
 * Creates the ad adapters from their factories, sorts them by the capability interfaces they
 * implement, and sends show and availability requests to the matching list. All state sits in the
 * current KestroRuntime, so these static methods work on whichever runtime is current. Initialize
 * has to come first: until then full-screen ads are refused and the lists are empty.
 */
#include "services/kestro/Ads/AdsManager.h"

#include "engine/core/Log.h"
#include "services/kestro/Ads/AdsNetworkMediation.h"
#include "services/kestro/Ads/AdsNetworkVendor.h"
#include "services/kestro/KestroRuntime.h"
#include "services/kestro/Utils/ListExtensions.h"
#include "services/kestro/Utils/Logger.h"

namespace kestro::Ads {
namespace {

// A random pick first; when it refuses, every adapter in list order (the pick included).
template <typename Network, typename Show>
bool ShowOnAny(const std::vector<Network*>& networks, const AdAction& onFailed, Show show)
{
    // For adapters A and B with B picked, a refusal by B leads to A and then B again.
    if (const auto picked = Utils::ListExtensions::RandomItem(networks); picked && show(**picked))
        return true;
    for (auto* network : networks)
        if (show(*network))
            return true;
    // Runs when every adapter has refused, and also when the list is empty. An adapter that
    // refuses should return false without calling onFailed itself, or the caller would hear of one
    // failure twice.
    if (onFailed)
        onFailed();
    return false;
}

AdsManager::State& Run() { return KestroRuntime::Current().Ads; }

} // namespace

std::vector<AdsManager::AdsNetworkFactory> AdsManager::DefaultAdsNetworks()
{
    return {[] { return std::make_unique<AdsNetworkVendor>(); }, [] { return std::make_unique<AdsNetworkMediation>(); }};
}

void AdsManager::SetAdsNetworkFactories(std::vector<AdsNetworkFactory> factories) { Run().Factories = std::move(factories); }

bool AdsManager::Initialized() { return Run().Initialized; }

void AdsManager::Initialize()
{
    State& state = Run();
    // A repeated call keeps the existing adapters, so the pointers already handed out stay valid.
    if (state.Initialized)
        return;
    CreateAdsNetworks(state);
    CacheComponents(state);
    for (auto& network : state.AdsNetworks)
        network->Initialize();
    // Set last, so a show request made while the adapters are still starting is refused.
    state.Initialized = true;
}

void AdsManager::CreateAdsNetworks(State& state)
{
    state.AdsNetworks.clear();
    for (const auto& factory : state.Factories)
        state.AdsNetworks.push_back(factory());
}

void AdsManager::CacheComponents(State& state)
{
    // The lists hold plain pointers into AdsNetworks, so they must be rebuilt whenever the
    // adapters are created anew.
    state.InterstitialNetworks.clear();
    state.RewardingNetworks.clear();
    state.NetworksWithBanner.clear();
    for (auto& network : state.AdsNetworks) {
        // The casts are independent: one adapter can enter several lists, or none.
        if (auto* interstitial = dynamic_cast<IHasInterstitial*>(network.get()))
            state.InterstitialNetworks.push_back(interstitial);
        if (auto* rewarded = dynamic_cast<IHasRewardedVideo*>(network.get()))
            state.RewardingNetworks.push_back(rewarded);
        if (auto* banner = dynamic_cast<IHasBanner*>(network.get()))
            state.NetworksWithBanner.push_back(banner);
    }
}

AdsManagerCachedComponentsBundle AdsManager::GetCachedComponentsBundle()
{
    const State& state = Run();
    AdsManagerCachedComponentsBundle bundle;
    // The bundle borrows the adapters; its pointers last only as long as the runtime state keeps
    // them.
    for (const auto& network : state.AdsNetworks)
        bundle.AdsNetworks.push_back(network.get());
    bundle.InterstitialsNetworks = state.InterstitialNetworks;
    bundle.RewardedVideos = state.RewardingNetworks;
    return bundle;
}

bool AdsManager::ShowInterstitial(const AdAction& onCompleted, const AdAction& onFailed)
{
    // This refusal returns false without calling onFailed, unlike one that comes from the
    // adapters.
    if (!Run().Initialized) {
        Engine::Log::Error("Ads Manager is not initialized!");
        return false;
    }
    return ShowOnAny(Run().InterstitialNetworks, onFailed, [&](IHasInterstitial& n) { return n.ShowInterstitial(onCompleted, onFailed); });
}

bool AdsManager::ShowRewardedVideo(const AdAction& onCompleted, const AdAction& onFailed)
{
    if (!Run().Initialized) {
        Utils::Logger::Error("Ads Manager is not initialized!");
        return false;
    }
    return ShowOnAny(Run().RewardingNetworks, onFailed, [&](IHasRewardedVideo& n) { return n.ShowRewardedVideo(onCompleted, onFailed); });
}

bool AdsManager::HasInterstitial()
{
    if (!Run().Initialized)
        return false;
    for (auto* network : Run().InterstitialNetworks)
        if (network->HasInterstitial())
            return true;
    return false;
}

bool AdsManager::HasRewardedVideo()
{
    if (!Run().Initialized)
        return false;
    for (auto* network : Run().RewardingNetworks)
        if (network->HasRewardedVideo())
            return true;
    return false;
}

bool AdsManager::ShowBanner()
{
    // Before Initialize the list is empty and nothing is shown. The result is true whether or not
    // an adapter was picked.
    if (const auto picked = Utils::ListExtensions::RandomItem(Run().NetworksWithBanner))
        (*picked)->ShowBanner();
    return true;
}

void AdsManager::HideBanner()
{
    // ShowBanner does not record its pick, so every adapter with a banner is told to hide.
    for (auto* network : Run().NetworksWithBanner)
        network->HideBanner();
}

} // namespace kestro::Ads
