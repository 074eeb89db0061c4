#pragma once
// The rule that picks which network of one ad-type group gets the next try.
#include "services/kestro/Config/Configuration.h"

#include <optional>
#include <vector>

namespace kestro::AdsNetworks {

class IAdsShowBehaviour {
public:
    virtual ~IAdsShowBehaviour() = default;

    virtual void Initialize(const std::vector<Config::AdsNetworkInfo>& networks) = 0;
    virtual void ReportNetworkSuccess(const Config::AdsNetworkInfo& network) = 0;
    virtual void ReportNetworkFail(const Config::AdsNetworkInfo& network) = 0;
    // None when the behaviour cannot give a network for this try.
    virtual std::optional<Config::AdsNetworkInfo> Next() = 0;
};

} // namespace kestro::AdsNetworks
