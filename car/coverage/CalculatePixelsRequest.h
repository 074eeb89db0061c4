#pragma once
// A count to make: the texture (a mask's current pixels or a render target) and the byte at
// or above which a channel counts as set.
#include "engine/render/Texture.h"

#include <memory>

namespace Cars::Coverage {

struct CalculatePixelsRequest {
    std::shared_ptr<const Engine::Texture> RenderTexture;
    int Threshold = 0;
};

} // namespace Cars::Coverage
