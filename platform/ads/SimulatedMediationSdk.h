/*
 * Plays a mediation SDK on top of a shared simulated network, which settles whether a unit is
 * ready and how its ad ends. Public calls go down to the network; its reports come back through
 * the privately inherited listener interface and leave as mediation events. The step posted by
 * Start has to run before loads are passed on, since a load made earlier is reported as failed.
 */
#pragma once
// The ad-mediation SDK played by the simulated network.
#include "platform/ads/IMediationSdk.h"
#include "platform/ads/SimulatedAdNetwork.h"

#include <map>
#include <memory>

namespace Platform::Ads {

class SimulatedMediationSdk : public IMediationSdk, private ISimulatedAdListener {
public:
    explicit SimulatedMediationSdk(std::shared_ptr<SimulatedAdNetwork> network);

    void Start() override;

    void LoadInterstitial(const std::string& unitId) override;
    // Readiness is asked by id alone, so the network gets the same question for both formats.
    bool IsInterstitialReady(const std::string& unitId) const override { return _network->IsReady(unitId); }
    void ShowInterstitial(const std::string& unitId) override;

    void LoadRewardedAd(const std::string& unitId) override;
    bool IsRewardedAdReady(const std::string& unitId) const override { return _network->IsReady(unitId); }
    void ShowRewardedAd(const std::string& unitId) override;

    void CreateBanner(const std::string& unitId, MediationBannerPosition position) override;
    void SetBannerBackgroundColor(const std::string& unitId, const Engine::Color& color) override;
    void ShowBanner(const std::string& unitId) override;
    void HideBanner(const std::string& unitId) override;
    void DestroyBanner(const std::string& unitId) override;

    SimulatedAdNetwork& network() { return *_network; }
    bool started() const { return _started; }

    struct Banner {
        MediationBannerPosition Position = MediationBannerPosition::BottomCenter;
        Engine::Color Background;
        bool Visible = false;
    };
    // Created and not destroyed.
    const std::map<std::string, Banner>& banners() const { return _banners; }

private:
    enum class EFormat { Interstitial, Rewarded };

    MediationAdEvents& EventsOf(EFormat format) { return format == EFormat::Interstitial ? _interstitial : _rewarded; }
    void LoadUnit(const std::string& unitId, EFormat format);
    void ShowUnit(const std::string& unitId, EFormat format);

    void OnSimulatedAdLoaded(const std::string& unitId) override;
    void OnSimulatedAdLoadFailed(const std::string& unitId, const std::string& message) override;
    // The start of an ad has no mediation event here, so the report is dropped.
    void OnSimulatedAdStarted(const std::string&) override {}
    void OnSimulatedAdEnded(const std::string& unitId, ESimulatedAdOutcome outcome) override;

    std::shared_ptr<SimulatedAdNetwork> _network;
    bool _started = false;
    // Last format requested per unit id; using one id for both formats sends reports to whichever
    // was requested last.
    std::map<std::string, EFormat> _formats;
    std::map<std::string, Banner> _banners;
};

} // namespace Platform::Ads
