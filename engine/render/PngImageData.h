#pragma once
// Checks a PNG's image-data chunks before the decoder we ship sees them. It sizes its buffer by
// what a chunk claims before looking at the bytes left, so a few bytes could ask for gigabytes;
// and it copies from a null buffer when the first chunk is empty (undefined behaviour). Empty
// chunks carry nothing, so dropping them changes no picture.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class PngImageData {
public:
    // Empty when the data is not a PNG or its image data fits, else what is wrong.
    static std::string Problem(std::span<const std::uint8_t> bytes);
    // A copy without the empty image-data chunks; none when the data is not a PNG or has none.
    static std::optional<std::vector<std::uint8_t>> WithoutEmptyChunks(std::span<const std::uint8_t> bytes);
};

} // namespace Engine
