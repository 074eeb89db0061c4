#pragma once
// The production ads adapter: starts the service SDK when it is created and turns each request
// into a call of the SDK's pacing layer.
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "services/ads/IAdsManager.h"
#include "services/ads/KestroAdsSettings.h"

#include <memory>
#include <optional>

namespace Services {

class SdkWindowsInputGate;

class AdsManagerKestro : public Engine::Component, public Engine::IInjectable, public IAdsManager {
public:
    static constexpr const char* InterstitialLocation = "gameover";
    static constexpr const char* SimulatedAdsResourceName = "SimulatedAds";

    // The outside ad SDKs are played by a simulated network; without one given, it is made
    // from content/config/SimulatedAds.json. A network without an overlay gets the ad window.
    explicit AdsManagerKestro(std::shared_ptr<Platform::Ads::SimulatedAdNetwork> network = nullptr,
                              std::optional<KestroAdsSettings> settings = std::nullopt);

    // The input gate, when bound, learns of the ad window.
    void Inject(Engine::DiContainer& container) override;
    void Awake() override;
    // The SDK's run started here ends here: a game booted again in the same process (tests)
    // starts the SDK afresh instead of being refused.
    void OnDestroy() override;

    std::shared_ptr<ShowAdContext> ShowInterstitial() override;
    std::shared_ptr<ShowAdContext> ForceShowInterstitial() override;
    std::shared_ptr<ShowAdContext> ShowRewarded() override;

    Platform::Ads::SimulatedAdNetwork& simulatedNetwork() { return *_network; }

private:
    void InitializeKestro();
    std::shared_ptr<ShowAdContext> Request(EAdType type);
    void ShowAd(const std::shared_ptr<ShowAdContext>& context);

    std::shared_ptr<Platform::Ads::SimulatedAdNetwork> _network;
    std::optional<KestroAdsSettings> _settings;
    SdkWindowsInputGate* _inputGate = nullptr;
};

} // namespace Services
