#pragma once
// The priority order the weight-driven behaviours share: highest weight first, equal weights
// in document order.
#include "services/kestro/Config/Configuration.h"

#include <algorithm>
#include <stack>
#include <vector>

namespace kestro::AdsNetworks {

inline std::vector<Config::AdsNetworkInfo> SortedByWeight(std::vector<Config::AdsNetworkInfo> networks)
{
    std::stable_sort(networks.begin(), networks.end(),
                     [](const Config::AdsNetworkInfo& a, const Config::AdsNetworkInfo& b) { return a.Weight > b.Weight; });
    return networks;
}

// Pushed from the highest weight down, so the top is the lowest weight (the last one in the
// document among equal lowest weights).
inline std::stack<Config::AdsNetworkInfo> StackOf(const std::vector<Config::AdsNetworkInfo>& sorted)
{
    std::stack<Config::AdsNetworkInfo> stack;
    for (const auto& network : sorted)
        stack.push(network);
    return stack;
}

} // namespace kestro::AdsNetworks
