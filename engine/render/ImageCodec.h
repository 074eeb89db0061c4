#pragma once
// PNG and JPEG encoding and decoding of 8-bit RGBA images (rows top to bottom).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine {

struct Image {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Rgba; // Width * Height * 4 bytes, first row at the top
};

struct ImageSize {
    int Width = 0;
    int Height = 0;
};

class ImageCodec {
public:
    // A PNG's or JPEG's size from its header alone, so a caller can refuse a picture before its
    // pixels take memory; nullopt for data that is neither.
    static std::optional<ImageSize> ReadSize(std::span<const std::uint8_t> bytes);
    // PNG or JPEG by content; nullopt (with a logged error) for data that is neither, or for a
    // picture above 8192 pixels a side or 4096 x 4096 pixels in all.
    static std::optional<Image> Decode(std::span<const std::uint8_t> bytes);
    static std::vector<std::uint8_t> EncodePng(const Image& image);
    // quality 1..100; alpha is dropped.
    static std::vector<std::uint8_t> EncodeJpg(const Image& image, int quality = 75);

    static bool WritePng(const std::string& path, const Image& image);
    static std::optional<Image> ReadFile(const std::string& path);
};

} // namespace Engine
