#pragma once
// What the facade reports about the configured ad types and networks.
#include <string>

namespace kestro::AdsNetworks {

struct SupportedAdsType {
    int TypeId = 0;
    std::string TypeName;
    bool operator==(const SupportedAdsType&) const = default;
};

// {-1, ""} when no network could be chosen.
struct SupportedAdsNetwork {
    int NetworkId = -1;
    std::string NetworkName;
    bool operator==(const SupportedAdsNetwork&) const = default;
};

} // namespace kestro::AdsNetworks
