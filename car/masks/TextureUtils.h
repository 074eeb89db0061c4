#pragma once
// Coverage of a readable mask: the share of every step-th texel whose red, green and blue
// bytes are all at least the threshold (alpha ignored). NaN for a texture without texels.
#include "engine/render/Texture2D.h"

#include <cstdint>

namespace Cars {

class TextureUtils {
public:
    static float GetMaskRatio(const Engine::Texture2D& texture, std::uint8_t threshold, int step)
    {
        const auto& texels = texture.GetPixels32();
        const std::size_t stride = step > 0 ? static_cast<std::size_t>(step) : 1;
        std::size_t count = 0;
        for (std::size_t i = 0; i < texels.size(); i += stride)
            if (texels[i].r >= threshold && texels[i].g >= threshold && texels[i].b >= threshold) ++count;
        return static_cast<float>(count) / (static_cast<float>(texels.size()) / static_cast<float>(stride));
    }
};

} // namespace Cars
