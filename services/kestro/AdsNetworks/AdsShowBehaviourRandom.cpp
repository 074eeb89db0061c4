/*
 * Hands the choice of the next network to a weighted picker built from the group's networks.
 */
#include "services/kestro/AdsNetworks/AdsShowBehaviourRandom.h"

namespace kestro::AdsNetworks {

void AdsShowBehaviourRandom::Initialize(const std::vector<Config::AdsNetworkInfo>& networks)
{
    // The picker is built from the member copy, so the copy must be assigned first.
    _networks = networks;
    _randomPicker = std::make_unique<Utils::RandomWeightedPicker<Config::AdsNetworkInfo>>(_networks);
}

std::optional<Config::AdsNetworkInfo> AdsShowBehaviourRandom::Next()
{
    // Before Initialize there is no picker, hence no network.
    if (!_randomPicker)
        return std::nullopt;
    return _randomPicker->Next();
}

} // namespace kestro::AdsNetworks
