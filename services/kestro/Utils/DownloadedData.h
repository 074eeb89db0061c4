#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kestro::Utils {

// One finished download; subscribers tell theirs apart by DataId.
struct DownloadedData {
    std::string DataId;
    std::optional<std::vector<std::uint8_t>> Data; // none when it failed
    bool Success = false;
};

} // namespace kestro::Utils
