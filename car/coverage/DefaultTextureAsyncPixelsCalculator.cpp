/*
 * Copies the texture to the CPU once, then adds up per-channel counts in slices, with a frame
 * between them to spread the cost. Later painting does not change a count under way, as it reads
 * only the copy. The caller's result must outlive the routine, which writes to it after each wait.
 */
#include "car/coverage/DefaultTextureAsyncPixelsCalculator.h"

#include "car/masks/TextureUtils.h"
#include "engine/paint/TexelCounter.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <span>

namespace Cars::Coverage {

Engine::Routine DefaultTextureAsyncPixelsCalculator::Co_Calculate(const CalculatePixelsRequest& calculatePixelsRequest,
                                                                  TexturePixelsCalculatorResult& result)
{
    const CalculatePixelsRequest request = calculatePixelsRequest; // before the first wait
    result.Reset();
    // A missing texture becomes an empty copy and so fails below like any texture without texels.
    std::unique_ptr<Engine::Texture2D> copy = request.RenderTexture != nullptr
                                                  ? Masks::TextureUtils::GetTexture2D(*request.RenderTexture)
                                                  : std::make_unique<Engine::Texture2D>(0, 0);
    const std::vector<Engine::Color32>& pixels = copy->GetPixels32();
    const int texels = static_cast<int>(pixels.size());
    result.TotalPixelsCount = texels;
    co_await Engine::NextFrame();

    if (texels == 0) {
        result.Failed = true;
        co_return;
    }
    const auto threshold = static_cast<std::uint8_t>(request.Threshold);
    int start = 0;
    while (start < texels) {
        // A slice ends at the next index that is a multiple of 512 (texel 0 alone first).
        const int last = start == 0 ? 0 : (start + TexelsPerFrame - 1) / TexelsPerFrame * TexelsPerFrame;
        const int end = std::min(last + 1, texels);
        const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(pixels.data() + start),
                                                  static_cast<std::size_t>(end - start) * sizeof(Engine::Color32));
        const Engine::ChannelCounts counts = Engine::TexelCounter::CountChannels(bytes, threshold, 1);
        result.CountR += static_cast<int>(counts.R);
        result.CountG += static_cast<int>(counts.G);
        result.CountB += static_cast<int>(counts.B);
        result.CountA += static_cast<int>(counts.A);
        start = end;
        // In that example last is 1024 on the final slice, so the routine ends without another
        // wait.
        if (last < texels)
            co_await Engine::NextFrame();
    }
}

} // namespace Cars::Coverage
