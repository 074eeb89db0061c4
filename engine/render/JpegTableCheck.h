#pragma once
// Walks a JPEG's marker segments the way the decoder does and finds Huffman tables that claim
// more than the 256 codes a table holds. The decoder we ship writes such a table past its end,
// so a downloaded picture is checked before the decoder sees it.
#include <cstdint>
#include <span>
#include <string>

namespace Engine {

class JpegTableCheck {
public:
    // Empty when the data is not a JPEG or holds no oversized table, else what is wrong.
    static std::string Problem(std::span<const std::uint8_t> bytes);
};

} // namespace Engine
