/*
 * Converts the document's text fields into typed values in a fixed order: timestamps, networks,
 * content, metadata. A number error in the first two stages ends the parse with false, and content
 * and metadata then stay unset. In the content stage errors are caught per item, so the parse goes
 * on and still returns true.
 */
#include "services/kestro/Config/ConfigurationParser.h"

#include "services/kestro/Utils/InvariantNumbers.h"
#include "services/kestro/Utils/Logger.h"

#include <string>

namespace kestro::Config {

using Utils::InvariantNumbers;
using Utils::Logger;

bool ConfigurationParser::Parse(const ConfigurationJson& json, Configuration& configuration)
{
    // Clears what the caller passed in, so values of an earlier parse can't survive a failure.
    configuration = Configuration{};
    configuration.ApplicationKey = json.app_id;

    try {
        configuration.ConfigurationTimestamp = InvariantNumbers::ParseInt64(json.config_ts);
        configuration.AdsNetworksTimestamp = InvariantNumbers::ParseInt64(json.adn_ts);
        configuration.ContentTimestamp = InvariantNumbers::ParseInt64(json.cdn_ts);
        configuration.MetadataTimestamp = InvariantNumbers::ParseInt64(json.meta_ts);
    } catch (const Utils::NumberFormatError& error) {
        Logger::Error(std::string("timestamps parser error: ") + error.what());
        return false;
    }

    // Sized up front, so the list keeps the document's length after a failure: if the second of
    // three networks is bad, the first is filled and the other two hold defaults.
    configuration.AdsNetworks.assign(json.networks.size(), AdsNetworkInfo{});
    try {
        for (std::size_t i = 0; i < json.networks.size(); ++i) {
            const auto& network = json.networks[i];
            const int id = InvariantNumbers::ParseInt32(network.network_id);
            const int typeId = InvariantNumbers::ParseInt32(network.type_id);
            const double weight = InvariantNumbers::ParseDouble(network.weight);
            configuration.AdsNetworks[i] = {id, typeId, network.network_iid, network.type_iid, weight};
        }
    } catch (const Utils::NumberFormatError& error) {
        Logger::Error(std::string("ads network parser error: ") + error.what());
        return false;
    }

    if (json.content) {
        // An empty list in the document gives a present, empty list; only an absent one leaves
        // Content as none.
        auto& content = configuration.Content.emplace(json.content->size(), ContentEntry{});
        for (std::size_t i = 0; i < json.content->size(); ++i) {
            const auto& item = (*json.content)[i];
            auto& entry = content[i];
            // Texts and type are set before any number is read, so they survive a number error in
            // the same item.
            entry = {item.name, ParseContentType(item.type), item.file, 0, 0, item.url, 0, 0};
            // The first error skips the numbers after it: with a bad limit, ValidTo is kept while
            // Limit, MetaTimestamp and FileTimestamp stay 0.
            try {
                if (item.validto)
                    entry.ValidTo = InvariantNumbers::ParseInt64(*item.validto);
                if (item.limit)
                    entry.Limit = InvariantNumbers::ParseInt32(*item.limit);
                if (item.metats)
                    entry.MetaTimestamp = InvariantNumbers::ParseInt64(*item.metats);
                if (item.filets)
                    entry.FileTimestamp = InvariantNumbers::ParseInt64(*item.filets);
            } catch (const Utils::NumberFormatError& error) {
                Logger::Error(std::string("content parse error: ") + error.what());
            }
        }
    }

    auto& metadata = configuration.Metadata.emplace();
    metadata.reserve(json.meta.size());
    for (const auto& entry : json.meta)
        metadata.push_back({entry.key, entry.value});
    return true;
}

// The match is exact and case-sensitive, so "Image" gives Unknown, which does not count as a parse
// error.
ContentType ConfigurationParser::ParseContentType(std::string_view text)
{
    if (text == "image")
        return ContentType::Image;
    if (text == "gif")
        return ContentType::Gif;
    if (text == "video")
        return ContentType::Video;
    return ContentType::Unknown;
}

} // namespace kestro::Config
