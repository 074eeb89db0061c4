#pragma once
// The remote configuration document as it is written: every scalar is a JSON string, numbers
// included. Members carry the document's own names.
#include "engine/serialize/JsonFields.h"

#include <optional>
#include <string>
#include <vector>

namespace kestro::Config {

struct ConfigurationJson {
    struct NetworkJson {
        std::string network_id;
        std::string type_id;
        std::string network_iid;
        std::string type_iid;
        std::string weight;
        DETAILER_SERIALIZE_INSIDE(NetworkJson, network_id, type_id, network_iid, type_iid, weight)
    };

    struct ContentJson {
        std::string name;
        std::string type;
        std::string file;
        std::string url;
        // Optional items: absent counts as 0, present must parse.
        std::optional<std::string> validto;
        std::optional<std::string> limit;
        std::optional<std::string> metats;
        std::optional<std::string> filets;
        DETAILER_SERIALIZE_INSIDE(ContentJson, name, type, file, url, validto, limit, metats, filets)
    };

    struct MetaJson {
        std::string key;
        std::string value;
        DETAILER_SERIALIZE_INSIDE(MetaJson, key, value)
    };

    std::string app_id;
    std::string config_ts;
    std::string adn_ts;
    std::string cdn_ts;
    std::string meta_ts;
    std::vector<NetworkJson> networks;
    std::optional<std::vector<ContentJson>> content;
    std::vector<MetaJson> meta;
    DETAILER_SERIALIZE_INSIDE(ConfigurationJson, app_id, config_ts, adn_ts, cdn_ts, meta_ts, networks, content, meta)
};

} // namespace kestro::Config
