#pragma once
// The consent APIs of the outside SDKs: each takes the player's consent and adult flag and
// tells its SDK. They are class-wide, as the SDKs are; the SDK each one talks to is handed in
// by the composition root (none: only the log line).
#include <string>

namespace Platform::Ads {
class IVendorAdsMetaData;
}
namespace Platform::Analytics {
class IAnalyticsSdk;
}
namespace Platform::Social {
class ISocialSdk;
}

namespace Services::Consent {

// Names of the standard consent entries, each the key the wrapper looks up.
struct ConsentNames {
    static constexpr const char* Attribution = "Attribution";
    static constexpr const char* Analytics = "Analytics";
    static constexpr const char* Mediation = "Mediation";
    static constexpr const char* Social = "Social";
    static constexpr const char* VendorAds = "VendorAds";
};

// The "{name} SetConsent value: {0}, isAdultUser: {1}" line, through the wrapper's log.
void LogSetConsent(const char* consentName, bool value, bool isAdultUser);
const char* BoolText(bool value); // "True" / "False"

class VendorAdsConsent {
public:
    static void SetConsent(bool value, bool isAdultUser);
    static void SetSdk(Platform::Ads::IVendorAdsMetaData* metaData) { _metaData = metaData; }

private:
    static inline Platform::Ads::IVendorAdsMetaData* _metaData = nullptr;
};

// The mediation SDK takes no consent of its own: the vendor networks it mediates get theirs.
class MediationConsent {
public:
    static void SetConsent(bool value, bool isAdultUser);
};

class SocialConsent {
public:
    static void SetConsent(bool value, bool isAdultUser);
    // Applies the stored consent once the social SDK is initialised.
    static void OnInitializeUpdateConsent();
    static void SetSdk(Platform::Social::ISocialSdk* sdk) { _sdk = sdk; }
    static bool consent() { return _consent; }
    static bool isAdult() { return _isAdult; }
    static void Reset() { _consent = _isAdult = false; }

private:
    static inline Platform::Social::ISocialSdk* _sdk = nullptr;
    static inline bool _consent = false;
    static inline bool _isAdult = false;
};

class AnalyticsConsent {
public:
    static void SetConsent(bool value, bool isAdultUser);
    static void SetSdk(Platform::Analytics::IAnalyticsSdk* sdk) { _sdk = sdk; }

private:
    static inline Platform::Analytics::IAnalyticsSdk* _sdk = nullptr;
};

} // namespace Services::Consent
