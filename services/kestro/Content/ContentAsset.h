#pragma once
// One cached content item: the configuration's description of it plus the downloaded bytes.
#include "services/kestro/Config/Configuration.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kestro::Content {

struct ContentAsset {
    std::string Id;
    Config::ContentType Type = Config::ContentType::Unknown;
    std::string FilePath;
    std::optional<std::vector<std::uint8_t>> Bytes; // none for videos
    std::int64_t FileTimestamp = 0;
    std::int64_t MetaTimestamp = 0;
    std::string TargetUrl;
    std::int32_t ShowLimit = 0;
    std::int64_t ValidTo = 0; // Unix seconds, 0 = no end

    bool operator==(const ContentAsset&) const = default;
};

} // namespace kestro::Content
