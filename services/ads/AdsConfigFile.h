#pragma once
// A developer's stand-in for the remote configuration (`--ads-config FILE`): a configuration
// document read from a file, checked as the service SDK would read it, and stored as the
// backup the SDK falls back on when its host does not answer.
#include <cstddef>
#include <string>

namespace Services {

class AdsConfigFile {
public:
    static constexpr std::size_t MaxBytes = 1 << 20;

    // Why the text is not a usable configuration; empty when it is.
    static std::string Check(const std::string& text);
    // Stores the file as the backup; false (logged, nothing stored) when it is missing, too
    // large or not a configuration.
    static bool StoreAsBackup(const std::string& path);
};

} // namespace Services
