#pragma once
// Counting set texels of mask copies, and CPU-readable copies of textures.
#include <cstdint>
#include <memory>

namespace Engine {
class Texture;
class Texture2D;
} // namespace Engine

namespace Cars::Masks {

class TextureUtils {
public:
    // Share of the sampled texels (0, step, 2 x step, ...) whose R, G and B are each at least
    // threshold; divided by texel count / step in floating point. NaN for a texture without texels.
    static float GetMaskRatio(const Engine::Texture2D& texture, std::uint8_t threshold, int step);
    // The same sampling, each channel on its own.
    static void GetMaskRatios(const Engine::Texture2D& texture, std::uint8_t threshold, int step, float& ratioR,
                              float& ratioG, float& ratioB, float& ratioA);
    // An RGBA8 copy of the texture's pixels as they are now (a render target through the world's
    // renderer); the caller owns it. Empty when it cannot be read.
    static std::unique_ptr<Engine::Texture2D> GetTexture2D(const Engine::Texture& renderTexture);
};

} // namespace Cars::Masks
