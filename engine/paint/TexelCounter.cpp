/*
 * Samples a pixel buffer at a fixed texel step and counts bytes at or above a threshold, per
 * channel or for R, G and B together. The per-channel count sends whole 16-texel blocks through
 * byte counters when the step allows it, then a plain loop takes up the texels left over, and both
 * add into the same four sums. The joint count uses only a plain loop. No state is kept between
 * calls.
 */
#include "engine/paint/TexelCounter.h"

#include <algorithm>
#include <array>

namespace Engine {

namespace {

constexpr int kBlockTexels = 16;
constexpr int kBlockBytes = kBlockTexels * 4;
// Byte counters of one block overflow after 255 blocks; flush before that.
constexpr int kBlocksPerFlush = 255;

// Counts whole blocks with one byte counter per block position, which compilers turn into
// wide compares and adds. laneMask selects the byte positions of sampled texels.
void CountBlocks(const uint8_t* data, size_t blocks, uint8_t threshold, const std::array<uint8_t, kBlockBytes>& laneMask,
                 int64_t sums[4])
{
    while (blocks > 0) {
        const size_t run = std::min<size_t>(blocks, kBlocksPerFlush);
        alignas(64) uint8_t acc[kBlockBytes] = {};
        for (size_t b = 0; b < run; ++b) {
            const uint8_t* p = data + b * kBlockBytes;
            for (int j = 0; j < kBlockBytes; ++j)
                acc[j] = static_cast<uint8_t>(acc[j] + ((p[j] >= threshold ? 1 : 0) & laneMask[j]));
        }
        // Texels are four bytes, so the low two bits of a position give the channel: position 6 is
        // texel 1, channel 2 (B).
        for (int j = 0; j < kBlockBytes; ++j)
            sums[j & 3] += acc[j];
        data += run * kBlockBytes;
        blocks -= run;
    }
}

} // namespace

int64_t TexelCounter::SampleCount(int64_t texelCount, int step)
{
    step = std::max(step, 1);
    // Division rounded up, because texel 0 is always sampled: 10 texels at step 4 give (10 + 3) /
    // 4 = 3, namely texels 0, 4 and 8.
    return texelCount <= 0 ? 0 : (texelCount + step - 1) / step;
}

ChannelCounts TexelCounter::CountChannels(std::span<const uint8_t> rgba, uint8_t threshold, int step)
{
    step = std::max(step, 1);
    const int64_t texels = static_cast<int64_t>(rgba.size() / 4);
    ChannelCounts counts;
    counts.Samples = SampleCount(texels, step);
    int64_t sums[4] = {0, 0, 0, 0};
    int64_t first = 0; // first texel left for the scalar tail

    // One mask fits every block only if the step divides 16. Step 3 samples positions 0, 3 .. 15
    // of the first block but 2, 5 .. 14 of the second, so such steps leave first at 0 and the loop
    // below does all the work.
    if (kBlockTexels % step == 0) {
        std::array<uint8_t, kBlockBytes> laneMask{};
        for (int j = 0; j < kBlockBytes; ++j)
            laneMask[j] = (j / 4) % step == 0 ? 1 : 0;
        const size_t blocks = static_cast<size_t>(texels / kBlockTexels);
        CountBlocks(rgba.data(), blocks, threshold, laneMask, sums);
        first = static_cast<int64_t>(blocks) * kBlockTexels; // a multiple of step
    }
    for (int64_t i = first; i < texels; i += step) {
        const uint8_t* p = rgba.data() + i * 4;
        for (int c = 0; c < 4; ++c)
            sums[c] += p[c] >= threshold ? 1 : 0;
    }
    counts.R = sums[0];
    counts.G = sums[1];
    counts.B = sums[2];
    counts.A = sums[3];
    return counts;
}

int64_t TexelCounter::CountRgbSet(std::span<const uint8_t> rgba, uint8_t threshold, int step)
{
    step = std::max(step, 1);
    const int64_t texels = static_cast<int64_t>(rgba.size() / 4);
    int64_t count = 0;
    for (int64_t i = 0; i < texels; i += step) {
        const uint8_t* p = rgba.data() + i * 4;
        // The smallest of the three reaches the threshold exactly when all three do.
        const uint8_t lowest = std::min(p[0], std::min(p[1], p[2]));
        count += lowest >= threshold ? 1 : 0;
    }
    return count;
}

} // namespace Engine
