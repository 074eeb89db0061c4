#pragma once
// PNG image-data chunks of length zero carry nothing, but the decoder we ship copies from a null
// buffer when the first one is empty (undefined behaviour). Dropping them before decoding
// changes no picture.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

class PngEmptyChunks {
public:
    // A copy without the empty image-data chunks; none when the data is not a PNG or has none.
    static std::optional<std::vector<std::uint8_t>> Dropped(std::span<const std::uint8_t> bytes);
};

} // namespace Engine
