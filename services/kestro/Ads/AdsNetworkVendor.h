/*
 * Declares an adapter that shows interstitials and rewarded videos through the vendor SDK and
 * receives the SDK's callbacks itself. Public calls go through the private Show, IsReady and
 * LoadUnit helpers, which look the unit up by its configured id. The callbacks find the same
 * context by the id the SDK reports. Settings are shared by the whole run, while the contexts
 * belong to one adapter object.
 */
#pragma once
// The adapter of the engine vendor's ads network: one context per ad unit, loaded when the
// vendor SDK has started and again after every show.
#include "platform/ads/IVendorAdsSdk.h"
#include "services/kestro/Ads/AdsUnits.h"
#include "services/kestro/Ads/IAdsNetwork.h"

#include <array>
#include <map>
#include <memory>
#include <string>

namespace kestro::Ads {

// The listener interfaces are private bases, so outside code cannot convert the adapter to them.
// It passes itself to the SDK as a plain pointer and must therefore outlive any callback still to
// come.
class AdsNetworkVendor : public IAdsNetwork,
                         public IHasInterstitial,
                         public IHasRewardedVideo,
                         private Platform::Ads::IVendorAdsInitializationListener,
                         private Platform::Ads::IVendorAdsLoadListener,
                         private Platform::Ads::IVendorAdsShowListener {
public:
    // Dotted, as a remote configuration names the adapter.
    static constexpr std::string_view TypeName = "kestro.Ads.AdsNetworkVendor";

    struct AdUnitContext {
        AdsUnits Unit = AdsUnits::Interstitial;
        // Both actions are set only while a show is pending and are emptied when it ends.
        AdAction OnCompleted;
        AdAction OnFailed;
        // True from a finished load until the next show starts.
        bool Ready = false;
    };

    // Class-wide settings, kept by the SDK's run (KestroRuntime); they must be set before the
    // SDK starts.
    struct Settings {
        std::string GameId;
        // Ordered by the AdsUnits values, which are used as indexes: 0 interstitial, 1 rewarded, 2
        // banner.
        std::array<std::string, 3> AdUnitIds = {"Interstitial_Android", "Rewarded_Android", "Banner_Android"};
        std::shared_ptr<Platform::Ads::IVendorAdsSdk> Sdk;
    };
    static void SetGameId(const std::string& id);
    static void SetAdUnitId(AdsUnits unit, const std::string& id);
    static const std::string& AdUnitId(AdsUnits unit);
    static void SetSdk(std::shared_ptr<Platform::Ads::IVendorAdsSdk> sdk);

    void Initialize() override;
    std::string_view FullTypeName() const override { return TypeName; }

    bool ShowInterstitial(AdAction onCompleted, AdAction onFailed) override;
    void PreloadInterstitial() override;
    bool HasInterstitial() override;

    bool ShowRewardedVideo(AdAction onCompleted, AdAction onFailed) override;
    void PreloadRewardedVideos() override;
    bool HasRewardedVideo() override;

private:
    // Shared path of both show methods; notLoadedMessage is logged when the unit is not ready.
    bool Show(AdsUnits unit, AdAction onCompleted, AdAction onFailed, const char* notLoadedMessage);
    bool IsReady(AdsUnits unit) const;
    void LoadUnit(AdsUnits unit);
    AdUnitContext* Find(const std::string& unitId);

    void OnInitializationComplete() override;
    void OnInitializationFailed(Platform::Ads::VendorAdsInitializationError error, const std::string& message) override;
    void OnAdLoaded(const std::string& unitId) override;
    void OnAdFailedToLoad(const std::string& unitId, Platform::Ads::VendorAdsLoadError error, const std::string& message) override;
    void OnShowFailure(const std::string& unitId, Platform::Ads::VendorAdsShowError error, const std::string& message) override;
    void OnShowStart(const std::string&) override {}
    void OnShowClick(const std::string&) override {}
    void OnShowComplete(const std::string& unitId, Platform::Ads::VendorAdsShowCompletionState state) override;

    // Keyed by ad unit id, the only thing a load or show callback identifies its unit by.
    std::map<std::string, AdUnitContext> _contexts;
};

} // namespace kestro::Ads
