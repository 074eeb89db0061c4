#include "services/kestro/Ads/AdsManager.h"

#include "engine/core/Log.h"
#include "services/kestro/Ads/AdsNetworkMediation.h"
#include "services/kestro/Ads/AdsNetworkVendor.h"
#include "services/kestro/Utils/ListExtensions.h"
#include "services/kestro/Utils/Logger.h"

namespace kestro::Ads {
namespace {

// A random pick first; when it refuses, every adapter in list order (the pick included).
template <typename Network, typename Show>
bool ShowOnAny(const std::vector<Network*>& networks, const AdAction& onFailed, Show show)
{
    if (const auto picked = Utils::ListExtensions::RandomItem(networks); picked && show(**picked))
        return true;
    for (auto* network : networks)
        if (show(*network))
            return true;
    if (onFailed)
        onFailed();
    return false;
}

} // namespace

bool AdsManager::_initialized = false;
std::vector<AdsManager::AdsNetworkFactory> AdsManager::_factories = AdsManager::DefaultAdsNetworks();
std::vector<std::unique_ptr<IAdsNetwork>> AdsManager::_adsNetworks;
std::vector<IHasInterstitial*> AdsManager::_interstitialNetworks;
std::vector<IHasRewardedVideo*> AdsManager::_rewardingNetworks;
std::vector<IHasBanner*> AdsManager::_networksWithBanner;

std::vector<AdsManager::AdsNetworkFactory> AdsManager::DefaultAdsNetworks()
{
    return {[] { return std::make_unique<AdsNetworkVendor>(); }, [] { return std::make_unique<AdsNetworkMediation>(); }};
}

void AdsManager::SetAdsNetworkFactories(std::vector<AdsNetworkFactory> factories) { _factories = std::move(factories); }

void AdsManager::Initialize()
{
    if (_initialized)
        return;
    CreateAdsNetworks();
    CacheComponents();
    for (auto& network : _adsNetworks)
        network->Initialize();
    _initialized = true;
}

void AdsManager::CreateAdsNetworks()
{
    _adsNetworks.clear();
    for (const auto& factory : _factories)
        _adsNetworks.push_back(factory());
}

void AdsManager::CacheComponents()
{
    _interstitialNetworks.clear();
    _rewardingNetworks.clear();
    _networksWithBanner.clear();
    for (auto& network : _adsNetworks) {
        if (auto* interstitial = dynamic_cast<IHasInterstitial*>(network.get()))
            _interstitialNetworks.push_back(interstitial);
        if (auto* rewarded = dynamic_cast<IHasRewardedVideo*>(network.get()))
            _rewardingNetworks.push_back(rewarded);
        if (auto* banner = dynamic_cast<IHasBanner*>(network.get()))
            _networksWithBanner.push_back(banner);
    }
}

AdsManagerCachedComponentsBundle AdsManager::GetCachedComponentsBundle()
{
    AdsManagerCachedComponentsBundle bundle;
    for (auto& network : _adsNetworks)
        bundle.AdsNetworks.push_back(network.get());
    bundle.InterstitialsNetworks = _interstitialNetworks;
    bundle.RewardedVideos = _rewardingNetworks;
    return bundle;
}

bool AdsManager::ShowInterstitial(const AdAction& onCompleted, const AdAction& onFailed)
{
    if (!_initialized) {
        Engine::Log::Error("Ads Manager is not initialized!");
        return false;
    }
    return ShowOnAny(_interstitialNetworks, onFailed, [&](IHasInterstitial& n) { return n.ShowInterstitial(onCompleted, onFailed); });
}

bool AdsManager::ShowRewardedVideo(const AdAction& onCompleted, const AdAction& onFailed)
{
    if (!_initialized) {
        Utils::Logger::Error("Ads Manager is not initialized!");
        return false;
    }
    return ShowOnAny(_rewardingNetworks, onFailed, [&](IHasRewardedVideo& n) { return n.ShowRewardedVideo(onCompleted, onFailed); });
}

bool AdsManager::HasInterstitial()
{
    if (!_initialized)
        return false;
    for (auto* network : _interstitialNetworks)
        if (network->HasInterstitial())
            return true;
    return false;
}

bool AdsManager::HasRewardedVideo()
{
    if (!_initialized)
        return false;
    for (auto* network : _rewardingNetworks)
        if (network->HasRewardedVideo())
            return true;
    return false;
}

bool AdsManager::ShowBanner()
{
    if (const auto picked = Utils::ListExtensions::RandomItem(_networksWithBanner))
        (*picked)->ShowBanner();
    return true;
}

void AdsManager::HideBanner()
{
    for (auto* network : _networksWithBanner)
        network->HideBanner();
}

void AdsManager::Reset()
{
    _initialized = false;
    _interstitialNetworks.clear();
    _rewardingNetworks.clear();
    _networksWithBanner.clear();
    _adsNetworks.clear();
    _factories = DefaultAdsNetworks();
}

} // namespace kestro::Ads
