#include "engine/render/ImageCodec.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <fstream>
#include <iterator>

// The one translation unit that carries the stb implementations.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image.h>
#include <stb_image_write.h>

namespace Engine {
namespace {

void AppendBytes(void* context, void* data, int size)
{
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

bool IsValid(const Image& image)
{
    return image.Width > 0 && image.Height > 0
        && image.Rgba.size() == static_cast<std::size_t>(image.Width) * image.Height * 4;
}

} // namespace

std::optional<Image> ImageCodec::Decode(std::span<const std::uint8_t> bytes)
{
    if (bytes.empty()) {
        Log::Error("Image decode failed: no data");
        return std::nullopt;
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (pixels == nullptr) {
        Log::Error(std::string("Image decode failed: ") + stbi_failure_reason());
        return std::nullopt;
    }
    Image image;
    image.Width = width;
    image.Height = height;
    image.Rgba.assign(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
    stbi_image_free(pixels);
    return image;
}

std::vector<std::uint8_t> ImageCodec::EncodePng(const Image& image)
{
    std::vector<std::uint8_t> out;
    if (!IsValid(image)) {
        Log::Error("PNG encode failed: image size does not match its pixels");
        return out;
    }
    stbi_write_png_to_func(AppendBytes, &out, image.Width, image.Height, 4, image.Rgba.data(), image.Width * 4);
    return out;
}

std::vector<std::uint8_t> ImageCodec::EncodeJpg(const Image& image, int quality)
{
    std::vector<std::uint8_t> out;
    if (!IsValid(image)) {
        Log::Error("JPEG encode failed: image size does not match its pixels");
        return out;
    }
    stbi_write_jpg_to_func(AppendBytes, &out, image.Width, image.Height, 4, image.Rgba.data(), std::clamp(quality, 1, 100));
    return out;
}

bool ImageCodec::WritePng(const std::string& path, const Image& image)
{
    std::vector<std::uint8_t> png = EncodePng(image);
    if (png.empty())
        return false;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!file) {
        Log::Error("Could not write image file " + path);
        return false;
    }
    return true;
}

std::optional<Image> ImageCodec::ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("Could not open image file " + path);
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return Decode(bytes);
}

} // namespace Engine
