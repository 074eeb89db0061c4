#pragma once
// The SDK's entry point for showing ads: paces interstitials per location, picks the network
// whose turn it is, finds its adapter and tries up to ten times. Without a usable
// configuration it falls back to the ads manager's own choice.
#include "services/kestro/Ads/AdsManager.h"
#include "services/kestro/Ads/IAdsNetwork.h"

#include <functional>
#include <map>
#include <string>
#include <typeindex>

namespace kestro {

class KestroAdsManager {
public:
    static constexpr int MaxShowTries = 10;

    // One run's pacing, adapter registrations and cached adapter lists, kept by KestroRuntime.
    struct State {
        bool Initialized = false;
        Ads::AdsManagerCachedComponentsBundle CachedComponents;
        std::map<std::string, std::type_index> IdMap;
        std::map<std::string, float> NextInterstitialsTimesMap;
        std::function<float()> TimeSource; // none: the engine's frame time
    };

    static void Initialize();
    static bool Initialized();

    // Networks of this name in the configuration are served by the adapter class type.
    static void SetIdForAd(const std::string& id, std::type_index type);
    template <typename Adapter>
    static void SetIdForAd(const std::string& id)
    {
        SetIdForAd(id, std::type_index(typeid(Adapter)));
    }

    static bool ShowInterstitial(const Ads::AdAction& onCompleted, const Ads::AdAction& onFailed, const std::string& location);
    static bool ShowDefaultInterstitial(const Ads::AdAction& onCompleted, const Ads::AdAction& onFailed, const std::string& location);
    static bool CanShowInterstitial(const std::string& location);
    static bool HasInterstitial(const std::string& location);
    static void ResetInterstitialTimer(const std::string& location);
    // -1 for a location never tested or reset; else the seconds left, 0 when none.
    static float GetInterstitialTimeLeftToShow(const std::string& location);
    static float GetInterstitialDelay(const std::string& location);
    // -1 (disabled) for a negative delay, else now plus the delay.
    static float CalculateNextInterstitialTimeForLocation(const std::string& location);

    static bool ShowRewardedVideo(const Ads::AdAction& onCompleted, const Ads::AdAction& onFailed);
    static bool HasRewardedVideo();
    static bool ShowBanner() { return Ads::AdsManager::ShowBanner(); }
    static void HideBanner() { Ads::AdsManager::HideBanner(); }

    static Ads::IHasInterstitial* GetInterstitialNetworkByName(const std::string& name);
    static Ads::IHasRewardedVideo* GetRewardedNetworkByName(const std::string& name);

    // Game time in seconds since the run started; the engine's frame time unless a test sets one.
    static void SetTimeSource(std::function<float()> now);

private:
    static float Now();
    static void LogNotReady(const std::string& location);
};

} // namespace kestro
