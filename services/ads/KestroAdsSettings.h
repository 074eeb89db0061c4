#pragma once
// The ad and service accounts of the game: hosts, keys and ad unit ids, from
// content/config/KestroAdsSettings.json.
#include "engine/serialize/JsonFields.h"

#include <string>

namespace Services {

struct KestroAdsSettings {
    static constexpr const char* ResourceName = "KestroAdsSettings";

    std::string ConfigHost = "https://config.invalid";
    std::string ProductionContentHost = "http://content.invalid";
    std::string TestContentHost = "http://content-test.invalid";
    std::string PrivacyPolicyURL = "https://privacy.invalid/policy";
    std::string ApplicationKey;
    std::string VendorGameId;
    // The name the configuration's network entries use for the vendor network.
    std::string VendorNetworkName = "vendorads";
    std::string VendorInterstitialUnitId = "Interstitial_Android";
    std::string VendorRewardedUnitId = "Rewarded_Android";
    std::string VendorBannerUnitId = "Banner_Android";
    std::string MediationInterstitialUnitId;
    std::string MediationRewardedUnitId;
    std::string MediationBannerUnitId;
    std::string MediationSdkKey;

    // Defaults, with a logged error, when the resource is missing or unreadable.
    static KestroAdsSettings Load();
};
DETAILER_SERIALIZE(KestroAdsSettings, ConfigHost, ProductionContentHost, TestContentHost, PrivacyPolicyURL, ApplicationKey, VendorGameId,
                   VendorNetworkName, VendorInterstitialUnitId, VendorRewardedUnitId, VendorBannerUnitId, MediationInterstitialUnitId,
                   MediationRewardedUnitId, MediationBannerUnitId, MediationSdkKey)

} // namespace Services
