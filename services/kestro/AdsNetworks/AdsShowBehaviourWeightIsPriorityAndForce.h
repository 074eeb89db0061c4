#pragma once
// Stays on a network while it works: the lowest weight first, one step up per failure, back to
// the lowest after any success.
#include "services/kestro/AdsNetworks/IAdsShowBehaviour.h"

#include <stack>

namespace kestro::AdsNetworks {

class AdsShowBehaviourWeightIsPriorityAndForce : public IAdsShowBehaviour {
public:
    void Initialize(const std::vector<Config::AdsNetworkInfo>& networks) override;
    void ReportNetworkSuccess(const Config::AdsNetworkInfo& network) override;
    void ReportNetworkFail(const Config::AdsNetworkInfo& network) override;
    std::optional<Config::AdsNetworkInfo> Next() override;

private:
    void GenerateStackIfNeed();

    std::vector<Config::AdsNetworkInfo> _networks;
    std::stack<Config::AdsNetworkInfo> _networksStacks;
};

} // namespace kestro::AdsNetworks
