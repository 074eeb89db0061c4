#pragma once
// The adapter of the ad-mediation SDK: one pending pair of actions shared by interstitials and
// rewarded videos, units reloaded after every close, and a bottom banner.
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "platform/ads/IMediationSdk.h"
#include "services/kestro/Ads/AdsUnits.h"
#include "services/kestro/Ads/IAdsNetwork.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace kestro::Ads {

class AdsNetworkMediation : public IAdsNetwork, public IHasInterstitial, public IHasRewardedVideo, public IHasBanner {
public:
    // Dotted, as a remote configuration names the adapter.
    static constexpr std::string_view TypeName = "kestro.Ads.AdsNetworkMediation";
    // A failed load is retried after a pause that doubles from the first to the last value.
    static constexpr float FirstRetryDelaySeconds = 1.0f;
    static constexpr float LastRetryDelaySeconds = 60.0f;

    // Class-wide settings and event, kept by the SDK's run (KestroRuntime); the settings must be
    // set before the SDK starts.
    struct Settings {
        std::array<std::string, 3> AdUnitIds = {"0123456789abcdef", "fedcba9876543210", "00112233445566ff"};
        std::string SdkKey;
        std::shared_ptr<Platform::Ads::IMediationSdk> Sdk;
        Engine::Event<> OnFinishedSdkInitialization;
    };
    static void SetIdForAdUnit(AdsUnits unit, const std::string& id);
    static const std::string& AdUnitId(AdsUnits unit);
    static void OverrideSdkKey(const std::string& key);
    static const std::string& SdkKey();
    static void SetSdk(std::shared_ptr<Platform::Ads::IMediationSdk> sdk);
    static Engine::EventSink<> OnFinishedSdkInitialization(); // raised by the adapter only

    void Initialize() override;
    std::string_view FullTypeName() const override { return TypeName; }

    bool ShowInterstitial(AdAction onCompleted, AdAction onFailed) override;
    void PreloadInterstitial() override;
    bool HasInterstitial() override;

    bool ShowRewardedVideo(AdAction onCompleted, AdAction onFailed) override;
    void PreloadRewardedVideos() override;
    bool HasRewardedVideo() override;

    void ShowBanner() override;
    void HideBanner() override;

    // The pause before the next retry of a failed load (tests).
    float RetryDelay(AdsUnits unit) const { return _retryDelay[Index(unit)]; }

private:
    static std::size_t Index(AdsUnits unit) { return unit == AdsUnits::Rewarded ? 1 : 0; }

    void OnSdkStarted();
    void Load(AdsUnits unit);
    void OnLoaded(AdsUnits unit);
    void OnLoadFailed(AdsUnits unit, const std::string& message);
    void OnDisplayFailed(AdsUnits unit, const std::string& message);
    void OnInterstitialHidden();
    void OnRewardReceived();
    void OnRewardedHidden();
    Engine::Routine Co_LoadAfter(AdsUnits unit, float seconds);

    AdAction _onCompleted;
    AdAction _onFailed;
    std::array<float, 2> _retryDelay = {FirstRetryDelaySeconds, FirstRetryDelaySeconds};
    std::vector<Engine::ScopedSubscription> _subscriptions;
};

} // namespace kestro::Ads
