#pragma once
// The last downloaded configuration that read as JSON, kept in the preference store.
#include <string>

namespace kestro::Config {

class ConfigurationBackup {
public:
    static void SubmitConfig(const std::string& json);
    // Empty when never written.
    static std::string GetLastSavedConfig();
};

} // namespace kestro::Config
