/*
 * Sorts the configured networks into one group per ad type and lets each group's show behaviour
 * decide which network comes next. The constructor builds the groups and the lists of supported
 * types and networks once, and later calls only look them up. A caller asks for the next network,
 * tries it and reports the outcome by name; the report goes to the behaviour of the same group,
 * which may change its next answer.
 */
#include "services/kestro/AdsNetworks/AdsNetworksSystem.h"

#include "services/kestro/AdsNetworks/AdsShowBehaviourFactory.h"
#include "services/kestro/Utils/Logger.h"

#include <algorithm>
#include <string>

namespace kestro::AdsNetworks {

using Utils::Logger;

AdsNetworksSystem::AdsNetworksSystem(const std::vector<Config::AdsNetworkInfo>& networks, Config::MetadataView metadata)
    : _allNetworks(networks)
{
    // Groups keep the order in which their type first appears: type ids 1, 2, 1 give two groups,
    // the first with two networks.
    for (const auto& network : _allNetworks) {
        auto group = std::find_if(_groups.begin(), _groups.end(),
                                  [&](const AdsNetworksGroup& g) { return g.TypeId == network.TypeId; });
        if (group == _groups.end()) {
            _groups.push_back({network.TypeId, network.TypeName, {}, AdsShowBehaviourFactory::Create(metadata), {}});
            // push_back may move the elements and invalidate the old iterator, so it is taken
            // again.
            group = std::prev(_groups.end());
        }
        group->Networks.push_back(network);
    }
    // Behaviours are initialized in a second pass because each needs the complete network list of
    // its group.
    for (auto& group : _groups) {
        group._showBehaviour->Initialize(group.Networks);
        for (const auto& network : group.Networks)
            group.CachedNetworks.push_back({network.Id, network.NetworkName});
        _supportedAdsTypes.push_back({group.TypeId, group.TypeName});
    }
    // A network configured for several ad types is listed once, by id, under the name of its first
    // entry.
    for (const auto& network : _allNetworks) {
        const bool known = std::any_of(_supportedAdsNetworks.begin(), _supportedAdsNetworks.end(),
                                       [&](const SupportedAdsNetwork& n) { return n.NetworkId == network.Id; });
        if (!known)
            _supportedAdsNetworks.push_back({network.Id, network.NetworkName});
    }
}

// The pointer refers into _groups, which does not grow after construction. If two groups share a
// name, the first one is found.
AdsNetworksGroup* AdsNetworksSystem::FindGroup(std::string_view adTypeName)
{
    auto group = std::find_if(_groups.begin(), _groups.end(), [&](const AdsNetworksGroup& g) { return g.TypeName == adTypeName; });
    return group == _groups.end() ? nullptr : &*group;
}

std::optional<std::vector<SupportedAdsNetwork>> AdsNetworksSystem::GetSupportedAdsNetworksForType(std::string_view adTypeName) const
{
    for (const auto& group : _groups)
        if (group.TypeName == adTypeName)
            return group.CachedNetworks;
    Logger::Error("couldn't find ad type by name: " + std::string(adTypeName));
    return std::nullopt;
}

// An id of -1 with an empty name means no network: either no group has this type id or its
// behaviour had nothing to offer.
SupportedAdsNetwork AdsNetworksSystem::NextAdNetworkForType(int adTypeId)
{
    auto group = std::find_if(_groups.begin(), _groups.end(), [&](const AdsNetworksGroup& g) { return g.TypeId == adTypeId; });
    if (group != _groups.end()) {
        if (const auto network = group->_showBehaviour->Next())
            return {network->Id, network->NetworkName};
    }
    Logger::Error("couldn't find ad type by id.");
    return {-1, ""};
}

SupportedAdsNetwork AdsNetworksSystem::NextAdNetworkForType(std::string_view adTypeName)
{
    // The name is resolved to a type id first, so both overloads choose in the same way.
    if (auto* group = FindGroup(adTypeName))
        return NextAdNetworkForType(group->TypeId);
    Logger::Error("couldn't find ad type by name: " + std::string(adTypeName));
    return {-1, ""};
}

void AdsNetworksSystem::ReportAdNetworkSuccess(std::string_view adTypeName, std::string_view networkName)
{
    Report(adTypeName, networkName, &IAdsShowBehaviour::ReportNetworkSuccess);
}

void AdsNetworksSystem::ReportAdNetworkFail(std::string_view adTypeName, std::string_view networkName)
{
    Report(adTypeName, networkName, &IAdsShowBehaviour::ReportNetworkFail);
}

// The member pointer selects the success or fail method, so both reports share one lookup. Only
// the first network with the name is reported.
void AdsNetworksSystem::Report(std::string_view adTypeName, std::string_view networkName, ReportFunction report)
{
    auto* group = FindGroup(adTypeName);
    if (group == nullptr) {
        Logger::Error("couldn't find ad type by id.");
        return;
    }
    for (const auto& network : group->Networks)
        if (network.NetworkName == networkName) {
            (group->_showBehaviour.get()->*report)(network);
            return;
        }
}

} // namespace kestro::AdsNetworks
