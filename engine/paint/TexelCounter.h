#pragma once
// Counts set texels of RGBA8 pixel buffers: the coverage measure of paint masks. A channel is
// set when its byte is at least the threshold. Texels 0, step, 2 x step, ... are sampled.
#include <cstddef>
#include <cstdint>
#include <span>

namespace Engine {

struct ChannelCounts {
    int64_t R = 0;
    int64_t G = 0;
    int64_t B = 0;
    int64_t A = 0;
    int64_t Samples = 0; // texels looked at
};

class TexelCounter {
public:
    // Per channel, over the sampled texels of `rgba` (4 bytes a texel; a trailing partial
    // texel is ignored). A step below 1 counts as 1.
    static ChannelCounts CountChannels(std::span<const uint8_t> rgba, uint8_t threshold, int step = 1);

    // Sampled texels whose R, G and B are each at least the threshold (A ignored).
    static int64_t CountRgbSet(std::span<const uint8_t> rgba, uint8_t threshold, int step = 1);

    // How many texels CountChannels looks at for this many texels and step.
    static int64_t SampleCount(int64_t texelCount, int step);
};

} // namespace Engine
