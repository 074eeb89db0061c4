#pragma once
// Queries on the configuration's free key-value list. Keys compare exactly; a key listed twice
// answers with its first entry. Without a configuration or a list every query gives its default.
#include "services/kestro/Config/Configuration.h"
#include "services/kestro/Utils/InvariantNumbers.h"
#include "services/kestro/Utils/Logger.h"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace kestro::Config {

class MetadataView {
public:
    explicit MetadataView(const Configuration* configuration) : _configuration(configuration) {}

    bool HasKey(std::string_view key) const;
    std::optional<std::string> GetRaw(std::string_view key) const;

    // Numbers are read in the invariant culture; a value that does not convert logs the error
    // and gives defaultValue.
    template <typename T>
    T GetValue(std::string_view key, T defaultValue) const
    {
        const auto raw = GetRaw(key);
        if (!raw)
            return defaultValue;
        try {
            return Convert<T>(*raw);
        } catch (const Utils::NumberFormatError& error) {
            Utils::Logger::Error(std::string("GetMetadataValue converting error: ") + error.what());
            return defaultValue;
        }
    }

private:
    template <typename T>
    static T Convert(const std::string& text)
    {
        if constexpr (std::is_same_v<T, std::string>)
            return text;
        else if constexpr (std::is_same_v<T, int>)
            return Utils::InvariantNumbers::ParseInt32(text);
        else if constexpr (std::is_same_v<T, long long> || std::is_same_v<T, long>)
            return static_cast<T>(Utils::InvariantNumbers::ParseInt64(text));
        else if constexpr (std::is_floating_point_v<T>)
            return static_cast<T>(Utils::InvariantNumbers::ParseDouble(text));
        else
            static_assert(std::is_same_v<T, std::string>, "metadata values convert to text, integers or decimals");
    }

    const Configuration* _configuration;
};

} // namespace kestro::Config
