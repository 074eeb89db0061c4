#include "services/kestro/CrossPromo/StillPicture.h"

#include "services/kestro/Utils/Logger.h"

#include <limits>
#include <string>

#include <stb_image.h>

namespace kestro::CrossPromo {

std::shared_ptr<Engine::Texture2D> DecodeStillPicture(const std::optional<std::vector<std::uint8_t>>& bytes)
{
    if (!bytes || bytes->empty() || bytes->size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return nullptr;
    int width = 0;
    int height = 0;
    int channels = 0;
    // Only the header is read here; the decoder below reports pictures it cannot read.
    if (stbi_info_from_memory(bytes->data(), static_cast<int>(bytes->size()), &width, &height, &channels) != 0 &&
        (width > MaxStillPictureSide || height > MaxStillPictureSide)) {
        Utils::Logger::Error("still picture of " + std::to_string(width) + " x " + std::to_string(height) + " is larger than " +
                             std::to_string(MaxStillPictureSide) + " on a side");
        return nullptr;
    }
    auto texture = std::make_shared<Engine::Texture2D>(1, 1);
    if (!texture->LoadImage(*bytes))
        return nullptr;
    return texture;
}

} // namespace kestro::CrossPromo
