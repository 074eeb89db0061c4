#pragma once
// Decodes a downloaded still picture into a texture of the picture's size.
#include "engine/render/Texture2D.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace kestro::CrossPromo {

// None when there are no bytes or they are no picture the decoder knows.
inline std::shared_ptr<Engine::Texture2D> DecodeStillPicture(const std::optional<std::vector<std::uint8_t>>& bytes)
{
    if (!bytes || bytes->empty())
        return nullptr;
    auto texture = std::make_shared<Engine::Texture2D>(1, 1);
    if (!texture->LoadImage(*bytes))
        return nullptr;
    return texture;
}

} // namespace kestro::CrossPromo
