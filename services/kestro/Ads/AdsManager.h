#pragma once
// Owns one instance of every adapter class, made and started once, and the lists of them by
// capability. Without a configuration it shows ads by its own choice among them.
#include "services/kestro/Ads/IAdsNetwork.h"

#include <functional>
#include <memory>
#include <vector>

namespace kestro::Ads {

struct AdsManagerCachedComponentsBundle {
    std::vector<IAdsNetwork*> AdsNetworks;
    std::vector<IHasInterstitial*> InterstitialsNetworks;
    std::vector<IHasRewardedVideo*> RewardedVideos;
};

class AdsManager {
public:
    using AdsNetworkFactory = std::function<std::unique_ptr<IAdsNetwork>()>;

    // The adapter classes, in registration order: the vendor adapter, then the mediation one.
    static std::vector<AdsNetworkFactory> DefaultAdsNetworks();
    // Replaces the adapter classes the next Initialize makes (tests register their own).
    static void SetAdsNetworkFactories(std::vector<AdsNetworkFactory> factories);

    // One run's adapters and their lists by capability, kept by KestroRuntime.
    struct State {
        bool Initialized = false;
        std::vector<AdsNetworkFactory> Factories = DefaultAdsNetworks();
        std::vector<std::unique_ptr<IAdsNetwork>> AdsNetworks;
        std::vector<IHasInterstitial*> InterstitialNetworks;
        std::vector<IHasRewardedVideo*> RewardingNetworks;
        std::vector<IHasBanner*> NetworksWithBanner;
    };

    static void Initialize();
    static bool Initialized();
    static AdsManagerCachedComponentsBundle GetCachedComponentsBundle();

    static bool ShowInterstitial(const AdAction& onCompleted, const AdAction& onFailed);
    static bool HasInterstitial();
    static bool ShowRewardedVideo(const AdAction& onCompleted, const AdAction& onFailed);
    static bool HasRewardedVideo();
    static bool ShowBanner();
    static void HideBanner();

private:
    static void CreateAdsNetworks(State& state);
    static void CacheComponents(State& state);
};

} // namespace kestro::Ads
