#pragma once
// The SDK's constants. The hosts and the privacy page are settings of the game (content/config),
// kept by the SDK's run (KestroRuntime); the templates below are built from them.
#include <string>
#include <string_view>

namespace kestro {

// Where the SDK fetches its configuration and content. The defaults name hosts that never
// answer, so an unconfigured build runs on its backed-up configuration.
struct KestroHosts {
    std::string ConfigHost = "https://config.invalid";
    std::string ProductionContentHost = "http://content.invalid";
    std::string TestContentHost = "http://content-test.invalid";
    std::string PrivacyPolicyURL = "https://privacy.invalid/policy";
};

class KestroSettings {
public:
    // Must run before Kestro::Initialize.
    static void SetHosts(KestroHosts hosts);
    static const KestroHosts& Hosts();

    // "{host}/{0}/config.json", {0} = application key.
    static std::string ConfigUrlTemplate();
    // "{host}/{0}", {0} = content file path.
    static std::string ProductionServerPathTemplate();
    static std::string TestServerPathTemplate();
    static const std::string& PrivacyPolicyURL();

    static constexpr std::string_view LoggerPrefix = "<color=white>kestro</color>:";
    static constexpr double DefaultInterstitialDelay = 60.0;
    static constexpr std::string_view AdsBehaviourKey = "show_type";
    static constexpr std::string_view ConfigPrefsKey = "_kestro_config_backup";
    static constexpr std::string_view InterstitialAdTypeString = "interstitial";
    static constexpr std::string_view RewardedAdTypeString = "video";
    static constexpr std::string_view InterstitialDelayKey = "interstitial_delay";
    static constexpr std::string_view InterstitialDelayKeyLocationTemplate = "interstitial_{0}_delay";
    static constexpr std::string_view InterstitialFirstBootKey = "interstitial_first_boot";
    static constexpr std::string_view LocalAssetsFileName = "KestroData.dat";
};

} // namespace kestro
