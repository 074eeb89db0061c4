#pragma once
// The ad-mediation SDK as the game sees it: start, then load, test and show interstitials and
// rewarded ads by unit id, with events for each outcome; and a bottom banner.
#include "engine/core/Color.h"
#include "engine/events/Event.h"

#include <string>

namespace Platform::Ads {

enum class MediationBannerPosition { TopCenter, BottomCenter };

// The events of one ad format (interstitial or rewarded).
struct MediationAdEvents {
    Engine::Event<const std::string&> OnLoaded;                             // unit id
    Engine::Event<const std::string&, const std::string&> OnLoadFailed;     // unit id, error message
    Engine::Event<const std::string&, const std::string&> OnDisplayFailed;  // unit id, error message
    Engine::Event<const std::string&> OnHidden;                             // unit id
};

class IMediationSdk {
public:
    virtual ~IMediationSdk() = default;

    // Takes its SDK key from its own configuration.
    virtual void Start() = 0;
    Engine::Event<> OnSdkInitialized;

    virtual void LoadInterstitial(const std::string& unitId) = 0;
    virtual bool IsInterstitialReady(const std::string& unitId) const = 0;
    virtual void ShowInterstitial(const std::string& unitId) = 0;
    MediationAdEvents Interstitial;

    virtual void LoadRewardedAd(const std::string& unitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& unitId) const = 0;
    virtual void ShowRewardedAd(const std::string& unitId) = 0;
    MediationAdEvents Rewarded;
    Engine::Event<const std::string&> OnRewardedAdReceivedReward; // unit id

    virtual void CreateBanner(const std::string& unitId, MediationBannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& unitId, const Engine::Color& color) = 0;
    virtual void ShowBanner(const std::string& unitId) = 0;
    virtual void HideBanner(const std::string& unitId) = 0;
    virtual void DestroyBanner(const std::string& unitId) = 0;
};

} // namespace Platform::Ads
