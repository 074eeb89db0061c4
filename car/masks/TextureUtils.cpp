/*
 * Measures how much of a mask is set by sampling its pixels on the CPU, and makes the readable
 * copies that such counting needs. The counting itself is left to TexelCounter; here its counts
 * become shares of the number of samples. A copy comes from pixels already in memory where there
 * are any, and otherwise from the renderer.
 */
#include "car/masks/TextureUtils.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/paint/TexelCounter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

#include <span>

namespace Cars::Masks {
namespace {

// A view and not a copy: use it only while the texture lives and its pixels are unchanged.
std::span<const std::uint8_t> BytesOf(const Engine::Texture2D& texture)
{
    const auto& pixels = texture.GetPixels32();
    return {reinterpret_cast<const std::uint8_t*>(pixels.data()), pixels.size() * sizeof(Engine::Color32)};
}

// The sample count as a real quotient, as the ratio is defined.
float Samples(const Engine::Texture2D& texture, int step)
{
    // The quotient is not rounded: 5 texels at step 2 give 2.5, although texels 0, 2 and 4 are
    // sampled, so a full mask reads 3 / 2.5 = 1.2. A step below 1 divides as 1.
    const float texels = static_cast<float>(texture.GetPixels32().size());
    return texels / static_cast<float>(step < 1 ? 1 : step);
}

} // namespace

float TextureUtils::GetMaskRatio(const Engine::Texture2D& texture, std::uint8_t threshold, int step)
{
    const auto count = Engine::TexelCounter::CountRgbSet(BytesOf(texture), threshold, step);
    return static_cast<float>(count) / Samples(texture, step);
}

void TextureUtils::GetMaskRatios(const Engine::Texture2D& texture, std::uint8_t threshold, int step, float& ratioR,
                                 float& ratioG, float& ratioB, float& ratioA)
{
    // One pass counts all four channels, and they share one divisor, so the shares can be compared
    // with each other.
    const Engine::ChannelCounts counts = Engine::TexelCounter::CountChannels(BytesOf(texture), threshold, step);
    const float samples = Samples(texture, step);
    ratioR = static_cast<float>(counts.R) / samples;
    ratioG = static_cast<float>(counts.G) / samples;
    ratioB = static_cast<float>(counts.B) / samples;
    ratioA = static_cast<float>(counts.A) / samples;
}

std::unique_ptr<Engine::Texture2D> TextureUtils::GetTexture2D(const Engine::Texture& renderTexture)
{
    auto copy = std::make_unique<Engine::Texture2D>(renderTexture.width(), renderTexture.height());
    const auto* target = dynamic_cast<const Engine::RenderTexture*>(&renderTexture);
    // Pixels held in memory are copied directly, which needs neither a world nor a renderer.
    if (const auto* cpu = dynamic_cast<const Engine::Texture2D*>(&renderTexture)) {
        copy->SetPixels32(cpu->GetPixels32());
    } else if (target != nullptr && target->HasCpuPixels()) {
        copy->SetPixels32(target->cpuPixels());
    } else {
        Engine::World* world = Engine::World::Current();
        auto* render = world != nullptr ? world->GetSystem<Engine::RenderSystem>() : nullptr;
        // The order matters: the renderer and the size are checked before ReadPixels runs, so it
        // is not called without a renderer or for an empty area.
        if (render == nullptr || copy->width() <= 0 || copy->height() <= 0
            || !render->renderer().ReadPixels(&renderTexture, 0, 0, copy->width(), copy->height(), *copy)) {
            Engine::Log::Error("A texture copy could not be read", renderTexture.name());
            // A failed read gives a 0 by 0 texture and not null, so callers can dereference the
            // result but should expect no texels.
            return std::make_unique<Engine::Texture2D>(0, 0);
        }
    }
    copy->Apply();
    return copy;
}

} // namespace Cars::Masks
