#pragma once
// Decodes a downloaded still picture into a texture of the picture's size.
#include "engine/render/Texture2D.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace kestro::CrossPromo {

// A promo still is a screen-sized picture; a downloaded file claiming more is refused before
// any pixel memory is taken, since a small compressed file can unpack to gigabytes.
inline constexpr int MaxStillPictureSide = 4096;

// None when there are no bytes, they are no picture the decoder knows, or the picture is
// larger than MaxStillPictureSide on a side.
std::shared_ptr<Engine::Texture2D> DecodeStillPicture(const std::optional<std::vector<std::uint8_t>>& bytes);

} // namespace kestro::CrossPromo
