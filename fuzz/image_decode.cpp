// Downloaded pictures: any bytes decode to a well-formed image or to nothing, and a huge
// claimed size is refused before its pixels are allocated.
#include "FuzzSupport.h"
#include "engine/render/ImageCodec.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::QuietLog();
    const auto image = Engine::ImageCodec::Decode(std::span<const std::uint8_t>(data, size));
    if (!image) return 0;
    Fuzz::Require(image->Width > 0 && image->Height > 0, "a decoded image has a size");
    Fuzz::Require(image->Width <= 8192 && image->Height <= 8192, "a decoded image is within the side limit");
    Fuzz::Require(image->Rgba.size() == static_cast<std::size_t>(image->Width) * image->Height * 4, "pixels fill the image");
    return 0;
}
