// The downloaded remote configuration: the document read, then parsed into the typed
// configuration. Any bytes are accepted or refused with a logged error.
#include "FuzzSupport.h"
#include "services/kestro/Config/ConfigurationDownloader.h"
#include "services/kestro/Config/ConfigurationParser.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::QuietLog();
    const std::string text(reinterpret_cast<const char*>(data), size);
    kestro::Config::ConfigurationJson json;
    // No backup: that writes the preferences file.
    if (!kestro::Config::ConfigurationDownloader::LoadJson(text, json, false)) return 0;
    kestro::Config::Configuration configuration;
    kestro::Config::ConfigurationParser::Parse(json, configuration);
    return 0;
}
