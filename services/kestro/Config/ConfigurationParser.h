#pragma once
// Turns the document into the typed configuration. Timestamps and networks must all parse;
// a content item that does not parse is logged and kept as far as it got.
#include "services/kestro/Config/Configuration.h"
#include "services/kestro/Config/ConfigurationJson.h"

#include <string_view>

namespace kestro::Config {

class ConfigurationParser {
public:
    // Fills configuration as it goes, so after a failure it holds what was read before it.
    static bool Parse(const ConfigurationJson& json, Configuration& configuration);
    static ContentType ParseContentType(std::string_view text);
};

} // namespace kestro::Config
