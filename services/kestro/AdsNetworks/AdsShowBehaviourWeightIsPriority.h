#pragma once
// Round robin from the highest weight down; reports are ignored.
#include "services/kestro/AdsNetworks/IAdsShowBehaviour.h"

namespace kestro::AdsNetworks {

class AdsShowBehaviourWeightIsPriority : public IAdsShowBehaviour {
public:
    void Initialize(const std::vector<Config::AdsNetworkInfo>& networks) override;
    void ReportNetworkSuccess(const Config::AdsNetworkInfo&) override {}
    void ReportNetworkFail(const Config::AdsNetworkInfo&) override {}
    std::optional<Config::AdsNetworkInfo> Next() override;

private:
    std::vector<Config::AdsNetworkInfo> _networks;
    int _currentIndex = 0;
};

} // namespace kestro::AdsNetworks
