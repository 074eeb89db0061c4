/*
 * Hands out the networks in their weight order, one per call, and starts again after the last.
 */
#include "services/kestro/AdsNetworks/AdsShowBehaviourWeightIsPriority.h"

#include "services/kestro/AdsNetworks/WeightOrder.h"

namespace kestro::AdsNetworks {

void AdsShowBehaviourWeightIsPriority::Initialize(const std::vector<Config::AdsNetworkInfo>& networks)
{
    _networks = SortedByWeight(networks);
}

std::optional<Config::AdsNetworkInfo> AdsShowBehaviourWeightIsPriority::Next()
{
    // This check also protects the clamp below, whose upper bound would be -1 for an empty list.
    if (_networks.empty())
        return std::nullopt;
    const int count = static_cast<int>(_networks.size());
    const auto network = _networks[static_cast<std::size_t>(std::clamp(_currentIndex, 0, count - 1))];
    // With three networks the index runs 0, 1, 2, 0.
    _currentIndex = _currentIndex + 1 >= count ? 0 : _currentIndex + 1;
    return network;
}

} // namespace kestro::AdsNetworks
