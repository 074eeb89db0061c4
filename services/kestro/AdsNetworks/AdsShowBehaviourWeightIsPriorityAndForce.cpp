/*
 * Offers the network on top of a stack until a report changes it. A failure removes the top, a
 * success rebuilds the full stack, and an emptied stack is refilled from the sorted list.
 */
#include "services/kestro/AdsNetworks/AdsShowBehaviourWeightIsPriorityAndForce.h"

#include "services/kestro/AdsNetworks/WeightOrder.h"

namespace kestro::AdsNetworks {

void AdsShowBehaviourWeightIsPriorityAndForce::GenerateStackIfNeed()
{
    if (_networksStacks.empty())
        _networksStacks = StackOf(_networks);
}

void AdsShowBehaviourWeightIsPriorityAndForce::Initialize(const std::vector<Config::AdsNetworkInfo>& networks)
{
    _networks = SortedByWeight(networks);
    GenerateStackIfNeed();
}

std::optional<Config::AdsNetworkInfo> AdsShowBehaviourWeightIsPriorityAndForce::Next()
{
    GenerateStackIfNeed();
    // Still empty after a refill means that the group has no networks.
    if (_networksStacks.empty())
        return std::nullopt;
    // The top is read but not removed, so repeated calls without a report give the same network.
    return _networksStacks.top();
}

void AdsShowBehaviourWeightIsPriorityAndForce::ReportNetworkSuccess(const Config::AdsNetworkInfo&)
{
    _networksStacks = StackOf(_networks);
}

void AdsShowBehaviourWeightIsPriorityAndForce::ReportNetworkFail(const Config::AdsNetworkInfo&)
{
    // The reported network is not compared with the top, so a failure should be reported before
    // moving on to another network.
    if (!_networksStacks.empty())
        _networksStacks.pop();
    GenerateStackIfNeed();
}

} // namespace kestro::AdsNetworks
