#pragma once
// The ad-mediation SDK as the game sees it: start, then load, test and show interstitials and
// rewarded ads by unit id, with events for each outcome; and a bottom banner.
#include "engine/core/Color.h"
#include "engine/events/Event.h"

#include <string>

namespace Platform::Ads {

enum class MediationBannerPosition { TopCenter, BottomCenter };

// The events of one ad format (interstitial or rewarded), raised by the SDK.
struct MediationAdEvents {
    Engine::Event<const std::string&> OnLoaded;                             // unit id
    Engine::Event<const std::string&, const std::string&> OnLoadFailed;     // unit id, error message
    Engine::Event<const std::string&, const std::string&> OnDisplayFailed;  // unit id, error message
    Engine::Event<const std::string&> OnHidden;                             // unit id
};

// The same events as its listeners get them: to subscribe to, not to raise.
struct MediationAdEventSinks {
    Engine::EventSink<const std::string&> OnLoaded;
    Engine::EventSink<const std::string&, const std::string&> OnLoadFailed;
    Engine::EventSink<const std::string&, const std::string&> OnDisplayFailed;
    Engine::EventSink<const std::string&> OnHidden;
};

class IMediationSdk {
public:
    virtual ~IMediationSdk() = default;

    // Takes its SDK key from its own configuration.
    virtual void Start() = 0;
    Engine::EventSink<> OnSdkInitialized() { return _onSdkInitialized; }

    virtual void LoadInterstitial(const std::string& unitId) = 0;
    virtual bool IsInterstitialReady(const std::string& unitId) const = 0;
    virtual void ShowInterstitial(const std::string& unitId) = 0;
    MediationAdEventSinks Interstitial() { return SinksOf(_interstitial); }

    virtual void LoadRewardedAd(const std::string& unitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& unitId) const = 0;
    virtual void ShowRewardedAd(const std::string& unitId) = 0;
    MediationAdEventSinks Rewarded() { return SinksOf(_rewarded); }
    Engine::EventSink<const std::string&> OnRewardedAdReceivedReward() { return _onRewardedAdReceivedReward; } // unit id

    virtual void CreateBanner(const std::string& unitId, MediationBannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& unitId, const Engine::Color& color) = 0;
    virtual void ShowBanner(const std::string& unitId) = 0;
    virtual void HideBanner(const std::string& unitId) = 0;
    virtual void DestroyBanner(const std::string& unitId) = 0;

protected:
    // Raised by the SDK itself.
    Engine::Event<> _onSdkInitialized;
    MediationAdEvents _interstitial;
    MediationAdEvents _rewarded;
    Engine::Event<const std::string&> _onRewardedAdReceivedReward;

private:
    static MediationAdEventSinks SinksOf(MediationAdEvents& events)
    {
        return {events.OnLoaded, events.OnLoadFailed, events.OnDisplayFailed, events.OnHidden};
    }
};

} // namespace Platform::Ads
