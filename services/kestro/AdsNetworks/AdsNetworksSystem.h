#pragma once
// Groups the configured networks by ad type and answers which network's turn it is.
#include "services/kestro/AdsNetworks/AdsNetworksGroup.h"
#include "services/kestro/Config/MetadataView.h"

#include <optional>
#include <string_view>
#include <vector>

namespace kestro::AdsNetworks {

class AdsNetworksSystem {
public:
    AdsNetworksSystem(const std::vector<Config::AdsNetworkInfo>& networks, Config::MetadataView metadata);

    const std::vector<SupportedAdsType>& SupportedAdsTypes() const { return _supportedAdsTypes; }
    const std::vector<SupportedAdsNetwork>& SupportedAdsNetworks() const { return _supportedAdsNetworks; }

    // None when no group has that type name.
    std::optional<std::vector<SupportedAdsNetwork>> GetSupportedAdsNetworksForType(std::string_view adTypeName) const;

    SupportedAdsNetwork NextAdNetworkForType(int adTypeId);
    SupportedAdsNetwork NextAdNetworkForType(std::string_view adTypeName);

    void ReportAdNetworkSuccess(std::string_view adTypeName, std::string_view networkName);
    void ReportAdNetworkFail(std::string_view adTypeName, std::string_view networkName);

private:
    using ReportFunction = void (IAdsShowBehaviour::*)(const Config::AdsNetworkInfo&);

    AdsNetworksGroup* FindGroup(std::string_view adTypeName);
    // A name the group does not have changes nothing.
    void Report(std::string_view adTypeName, std::string_view networkName, ReportFunction report);

    std::vector<AdsNetworksGroup> _groups;
    std::vector<Config::AdsNetworkInfo> _allNetworks;
    std::vector<SupportedAdsType> _supportedAdsTypes;
    std::vector<SupportedAdsNetwork> _supportedAdsNetworks;
};

} // namespace kestro::AdsNetworks
