/*
 * Reads a configuration file, tries it against the parsers and passes its text on as the backup
 * only when they accept it.
 */
#include "services/ads/AdsConfigFile.h"

#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/serialize/Json.h"
#include "services/kestro/Config/Configuration.h"
#include "services/kestro/Config/ConfigurationBackup.h"
#include "services/kestro/Config/ConfigurationJson.h"
#include "services/kestro/Config/ConfigurationParser.h"

namespace Services {

std::string AdsConfigFile::Check(const std::string& text)
{
    // Tested first, so an oversized text is not parsed at all. A text of exactly 1048576 bytes
    // still passes.
    if (text.size() > MaxBytes) return "larger than " + std::to_string(MaxBytes) + " bytes";
    kestro::Config::ConfigurationJson json;
    std::string error;
    if (!Engine::Json::TryParse(text, json, error)) return error;
    kestro::Config::Configuration configuration;
    // Well-formed JSON is not enough: its values must also convert. The resulting object is
    // dropped, as only the success of the conversion matters here.
    if (!kestro::Config::ConfigurationParser::Parse(json, configuration)) return "its timestamps or networks do not parse";
    return {};
}

bool AdsConfigFile::StoreAsBackup(const std::string& path)
{
    const auto text = Engine::File::ReadAllText(path);
    if (!text) {
        Engine::Log::Error("--ads-config: " + path + " cannot be read: " + text.Error + "; nothing stored");
        return false;
    }
    if (const std::string problem = Check(*text); !problem.empty()) {
        Engine::Log::Error("--ads-config: " + path + " is not an ads configuration (" + problem + "); nothing stored");
        return false;
    }
    // The file's text is submitted as it was read, not a form rebuilt from the parsed
    // configuration.
    kestro::Config::ConfigurationBackup::SubmitConfig(*text);
    Engine::Log::Info("--ads-config: " + path + " stored as the ads configuration backup");
    return true;
}

} // namespace Services
