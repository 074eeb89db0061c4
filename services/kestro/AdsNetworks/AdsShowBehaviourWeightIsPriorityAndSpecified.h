#pragma once
// A fixed number of tries in a row per network, from the lowest weight up; the count of a
// network is the metadata integer under its name (1 without a key, none with 0 or less).
#include "services/kestro/AdsNetworks/IAdsShowBehaviour.h"
#include "services/kestro/Config/MetadataView.h"

#include <stack>

namespace kestro::AdsNetworks {

class AdsShowBehaviourWeightIsPriorityAndSpecified : public IAdsShowBehaviour {
public:
    explicit AdsShowBehaviourWeightIsPriorityAndSpecified(Config::MetadataView metadata) : _metadata(metadata) {}

    void Initialize(const std::vector<Config::AdsNetworkInfo>& networks) override;
    void ReportNetworkSuccess(const Config::AdsNetworkInfo&) override {}
    void ReportNetworkFail(const Config::AdsNetworkInfo& network) override;
    // None when no network of the group has a positive count: one pass over the whole
    // order, then it gives up instead of cycling for ever.
    std::optional<Config::AdsNetworkInfo> Next() override;

private:
    void StackUpdated();
    // True when it had to refill.
    bool GenerateStackIfNeed();

    Config::MetadataView _metadata;
    std::vector<Config::AdsNetworkInfo> _networks;
    int _currentNetworkLeft = 0;
    std::stack<Config::AdsNetworkInfo> _networksStacks;
};

} // namespace kestro::AdsNetworks
