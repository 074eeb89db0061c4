/*
 * Gives each network on the stack a number of tries in a row, counted down by Next. An exhausted
 * or failed network is popped, StackUpdated loads the count of the one below, and an empty stack
 * is refilled.
 */
#include "services/kestro/AdsNetworks/AdsShowBehaviourWeightIsPriorityAndSpecified.h"

#include "services/kestro/AdsNetworks/WeightOrder.h"

namespace kestro::AdsNetworks {

void AdsShowBehaviourWeightIsPriorityAndSpecified::StackUpdated()
{
    if (_networksStacks.empty())
        return;
    const auto& name = _networksStacks.top().NetworkName;
    _currentNetworkLeft = _metadata.HasKey(name) ? _metadata.GetValue<int>(name, 0) : 1;
}

bool AdsShowBehaviourWeightIsPriorityAndSpecified::GenerateStackIfNeed()
{
    if (!_networksStacks.empty())
        return false;
    _networksStacks = StackOf(_networks);
    StackUpdated();
    return true;
}

void AdsShowBehaviourWeightIsPriorityAndSpecified::Initialize(const std::vector<Config::AdsNetworkInfo>& networks)
{
    _networks = SortedByWeight(networks);
    GenerateStackIfNeed();
}

std::optional<Config::AdsNetworkInfo> AdsShowBehaviourWeightIsPriorityAndSpecified::Next()
{
    // Without networks a refill would leave the stack empty and the pop below would be invalid.
    if (_networks.empty())
        return std::nullopt;
    // The first refill starts a full pass; needing a second means no network has turns left.
    int refills = 0;
    while (true) {
        if (GenerateStackIfNeed() && ++refills > 1)
            return std::nullopt;
        if (_currentNetworkLeft <= 0) {
            _networksStacks.pop();
            StackUpdated();
            continue;
        }
        // With counts 2 and 1, calls give the first network twice, then the second. A network
        // stays on top after its last try, so a failure report still removes the right one.
        --_currentNetworkLeft;
        return _networksStacks.top();
    }
}

void AdsShowBehaviourWeightIsPriorityAndSpecified::ReportNetworkFail(const Config::AdsNetworkInfo&)
{
    if (!_networksStacks.empty())
        _networksStacks.pop();
    // A failure forfeits the remaining tries. If the stack is now empty this call does nothing,
    // and the refill sets the count.
    StackUpdated();
    GenerateStackIfNeed();
}

} // namespace kestro::AdsNetworks
