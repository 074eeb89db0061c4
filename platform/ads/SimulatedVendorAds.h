/*
 * Adapts a shared simulated network to the vendor SDK interface: requests go down to the network,
 * its reports arrive through the privately inherited listener interface, and they are passed to
 * the listener registered for that unit.
 */
#pragma once
// The vendor ads SDK played by the simulated network.
#include "platform/ads/IVendorAdsSdk.h"
#include "platform/ads/SimulatedAdNetwork.h"

#include <map>
#include <memory>

namespace Platform::Ads {

class SimulatedVendorAds : public IVendorAdsSdk, private ISimulatedAdListener {
public:
    explicit SimulatedVendorAds(std::shared_ptr<SimulatedAdNetwork> network);

    void Initialize(const std::string& gameId, bool testMode, IVendorAdsInitializationListener* listener) override;
    void Load(const std::string& unitId, IVendorAdsLoadListener* listener) override;
    void Show(const std::string& unitId, IVendorAdsShowListener* listener) override;
    bool IsShowing() const override { return _network->IsShowing(); }

    SimulatedAdNetwork& network() { return *_network; }
    bool initialized() const { return _initialized; }

private:
    void OnSimulatedAdLoaded(const std::string& unitId) override;
    void OnSimulatedAdLoadFailed(const std::string& unitId, const std::string& message) override;
    void OnSimulatedAdStarted(const std::string& unitId) override;
    void OnSimulatedAdEnded(const std::string& unitId, ESimulatedAdOutcome outcome) override;

    std::shared_ptr<SimulatedAdNetwork> _network;
    bool _initialized = false;
    // Listeners are not owned and stay registered after a report, so each must outlive any report
    // the network can still make for its unit.
    std::map<std::string, IVendorAdsLoadListener*> _loadListeners;
    std::map<std::string, IVendorAdsShowListener*> _showListeners;
};

} // namespace Platform::Ads
