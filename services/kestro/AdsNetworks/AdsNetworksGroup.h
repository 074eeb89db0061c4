#pragma once
// The configured networks of one ad type, with the behaviour that picks among them.
#include "services/kestro/AdsNetworks/IAdsShowBehaviour.h"
#include "services/kestro/AdsNetworks/SupportedAds.h"

#include <memory>
#include <string>
#include <vector>

namespace kestro::AdsNetworks {

struct AdsNetworksGroup {
    int TypeId = 0;
    std::string TypeName;
    std::vector<Config::AdsNetworkInfo> Networks;
    std::unique_ptr<IAdsShowBehaviour> _showBehaviour;
    std::vector<SupportedAdsNetwork> CachedNetworks;
};

} // namespace kestro::AdsNetworks
