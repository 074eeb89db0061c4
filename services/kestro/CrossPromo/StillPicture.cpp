/*
 * Checks a picture's declared size before decoding it, so an oversized one costs only a header
 * read and a log line.
 */
#include "services/kestro/CrossPromo/StillPicture.h"

#include "engine/render/ImageCodec.h"
#include "services/kestro/Utils/Logger.h"

#include <string>

namespace kestro::CrossPromo {

std::shared_ptr<Engine::Texture2D> DecodeStillPicture(const std::optional<std::vector<std::uint8_t>>& bytes)
{
    if (!bytes || bytes->empty())
        return nullptr;
    // Only the header is read here; the decoder below reports pictures it cannot read.
    const std::optional<Engine::ImageSize> size = Engine::ImageCodec::ReadSize(*bytes);
    // A side of 4096 still passes and 4097 does not; when no size could be read, the decoder
    // decides.
    if (size && (size->Width > MaxStillPictureSide || size->Height > MaxStillPictureSide)) {
        Utils::Logger::Error("still picture of " + std::to_string(size->Width) + " x " + std::to_string(size->Height) +
                             " is larger than " + std::to_string(MaxStillPictureSide) + " on a side");
        return nullptr;
    }
    // The 1 x 1 size is only a start, since LoadImage brings the texture to the picture's size.
    auto texture = std::make_shared<Engine::Texture2D>(1, 1);
    if (!texture->LoadImage(*bytes))
        return nullptr;
    return texture;
}

} // namespace kestro::CrossPromo
