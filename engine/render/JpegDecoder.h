#pragma once
// JPEG decoding through libjpeg-turbo, which checks corrupt data as it reads: pictures come from
// downloads, and the header-only decoder read outside its tables on such files.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Engine::JpegDecoder {

// JPEG data begins with the start-of-image marker.
bool LooksLikeJpeg(std::span<const std::uint8_t> bytes);

struct Result {
    bool Succeeded = false;
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Rgba; // empty when only the size was read
    std::string Error;
};

// The size from the header alone, so a caller can refuse a huge picture before its pixels.
Result ReadSize(std::span<const std::uint8_t> bytes);
// The whole picture as RGBA8, rows top to bottom.
Result Decode(std::span<const std::uint8_t> bytes);

} // namespace Engine::JpegDecoder
