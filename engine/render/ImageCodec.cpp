/*
 * Turns PNG and JPEG bytes into RGBA images and back, in memory or through files. Decode runs its
 * checks from cheap to costly: empty PNG chunks are dropped, then the byte count, the PNG
 * structure and the size in the header are tested, and only then are pixels allocated. JPEG data
 * goes to JpegDecoder and the rest to stb, which is built here for PNG alone. The encoders collect
 * stb's output through a callback into a vector. Failure comes back as nullopt, an empty vector or
 * false, and no state is kept between calls.
 */
#include "engine/render/ImageCodec.h"

#include "engine/core/Log.h"
#include "engine/render/JpegDecoder.h"
#include "engine/render/PngImageData.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <iterator>
#include <string>

// The one translation unit that carries the stb implementations.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image.h>
#include <stb_image_write.h>

namespace Engine {
namespace {

// stb's write callback: context is the vector the encoder passed in. It appends because stb may
// deliver the file in several pieces, in order.
void AppendBytes(void* context, void* data, int size)
{
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

// Pictures may come from downloads: a few bytes can claim a size whose pixels would take
// gigabytes, so the size is checked before anything is allocated for it.
constexpr int MaxDecodedSide = 8192;
// 16,777,216 pixels, which is 64 MiB as RGBA. Both limits apply: 8192 x 2048 just fits, while 5000
// x 4000 has short enough sides but too many pixels.
constexpr long long MaxDecodedPixels = 4096LL * 4096LL;

// The encoders hand stb a bare pointer, so the buffer has to match the stated size exactly. The
// sides are tested first, so a negative one never reaches the unsigned product.
bool IsValid(const Image& image)
{
    return image.Width > 0 && image.Height > 0
        && image.Rgba.size() == static_cast<std::size_t>(image.Width) * image.Height * 4;
}

// Logs the refusal of a picture whose pixels would take too much memory.
bool IsTooLarge(int width, int height)
{
    if (width <= MaxDecodedSide && height <= MaxDecodedSide && static_cast<long long>(width) * height <= MaxDecodedPixels)
        return false;
    Log::Error("Image decode failed: " + std::to_string(width) + " x " + std::to_string(height) + " is too large a picture");
    return true;
}

std::optional<Image> DecodeJpeg(std::span<const std::uint8_t> bytes)
{
    JpegDecoder::Result decoded = JpegDecoder::Decode(bytes);
    if (!decoded.Succeeded) {
        Log::Error("Image decode failed: " + decoded.Error);
        return std::nullopt;
    }
    // The pixels are moved rather than copied, as they can take up to 64 MiB.
    Image image;
    image.Width = decoded.Width;
    image.Height = decoded.Height;
    image.Rgba = std::move(decoded.Rgba);
    return image;
}

} // namespace

// Logs nothing on failure; the caller decides whether an unknown size matters. The JPEG test comes
// first because stb knows only PNG here.
std::optional<ImageSize> ImageCodec::ReadSize(std::span<const std::uint8_t> bytes)
{
    if (JpegDecoder::LooksLikeJpeg(bytes)) {
        const JpegDecoder::Result size = JpegDecoder::ReadSize(bytes);
        if (!size.Succeeded) return std::nullopt;
        return ImageSize{size.Width, size.Height};
    }
    // stb takes the length as an int, so a larger span would be cut by the cast below.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
    ImageSize size;
    int channels = 0;
    if (stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &size.Width, &size.Height, &channels) == 0)
        return std::nullopt;
    return size;
}

std::optional<Image> ImageCodec::Decode(std::span<const std::uint8_t> bytes)
{
    const std::optional<std::vector<std::uint8_t>> withoutEmptyChunks = PngImageData::WithoutEmptyChunks(bytes);
    // From here bytes may view the vector inside withoutEmptyChunks, so that local has to live
    // until decoding ends.
    if (withoutEmptyChunks) bytes = *withoutEmptyChunks;
    if (bytes.empty()) {
        Log::Error("Image decode failed: no data");
        return std::nullopt;
    }
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        Log::Error("Image decode failed: " + std::to_string(bytes.size()) + " bytes are too many");
        return std::nullopt;
    }
    if (const std::string problem = PngImageData::Problem(bytes); !problem.empty()) {
        Log::Error("Image decode failed: " + problem);
        return std::nullopt;
    }
    // An unreadable size is not refused here: the data goes on to its decoder, which fails and
    // logs the reason.
    if (const std::optional<ImageSize> size = ReadSize(bytes); size && IsTooLarge(size->Width, size->Height))
        return std::nullopt;
    if (JpegDecoder::LooksLikeJpeg(bytes)) return DecodeJpeg(bytes);
    const int length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    // The last argument makes stb return four channels whatever the file holds; channels receives
    // the file's own count and is not needed.
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4);
    if (pixels == nullptr) {
        Log::Error(std::string("Image decode failed: ") + stbi_failure_reason());
        return std::nullopt;
    }
    Image image;
    image.Width = width;
    image.Height = height;
    // stb allocated the pixels, so they are copied into the image and then released with stb's own
    // function.
    image.Rgba.assign(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
    stbi_image_free(pixels);
    return image;
}

// An empty result means failure, which WritePng relies on.
std::vector<std::uint8_t> ImageCodec::EncodePng(const Image& image)
{
    std::vector<std::uint8_t> out;
    if (!IsValid(image)) {
        Log::Error("PNG encode failed: image size does not match its pixels");
        return out;
    }
    // The last argument is the row stride in bytes: rows are packed without padding, so a picture
    // 10 pixels wide has a stride of 40.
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
    // A quality outside the range is pulled to its nearest end: 0 becomes 1 and 250 becomes 100.
    stbi_write_jpg_to_func(AppendBytes, &out, image.Width, image.Height, 4, image.Rgba.data(), std::clamp(quality, 1, 100));
    return out;
}

// Encodes before opening the file, since opening truncates it: an invalid image leaves an existing
// file as it was.
bool ImageCodec::WritePng(const std::string& path, const Image& image)
{
    std::vector<std::uint8_t> png = EncodePng(image);
    if (png.empty())
        return false;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // A failed open also leaves the stream in a failed state and makes the write do nothing, so
    // this one test covers both.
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
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return Decode(bytes);
}

} // namespace Engine
