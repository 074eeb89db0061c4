/*
 * Compares TexelCounter's fast counts with a plain loop that looks at one texel at a time, then
 * pins down the edge cases with small hand-made buffers. Pixels are flat RGBA bytes, four to a
 * texel, and the random ones come from fixed seeds, so a failure repeats. The counter and the loop
 * get the same buffer, threshold and step, and their four channel counts and sample count must
 * agree exactly.
 */
#include "engine/paint/TexelCounter.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using Engine::ChannelCounts;
using Engine::TexelCounter;

namespace {

// The reference result. The step must be at least 1, since a step of 0 would never leave the loop.
// Bytes past the last whole texel are ignored by the division by 4.
ChannelCounts NaiveCount(const std::vector<uint8_t>& rgba, uint8_t threshold, int step)
{
    ChannelCounts c;
    const int64_t texels = static_cast<int64_t>(rgba.size() / 4);
    for (int64_t i = 0; i < texels; i += step) {
        c.R += rgba[i * 4 + 0] >= threshold;
        c.G += rgba[i * 4 + 1] >= threshold;
        c.B += rgba[i * 4 + 2] >= threshold;
        c.A += rgba[i * 4 + 3] >= threshold;
        ++c.Samples;
    }
    return c;
}

std::vector<uint8_t> RandomPixels(size_t texels, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<uint8_t> px(texels * 4);
    for (auto& b : px)
        b = static_cast<uint8_t>(byte(rng));
    return px;
}

} // namespace

TEST(TexelCounter, MatchesNaiveCountForEveryStepAndSize)
{
    // Sizes around the block and flush boundaries; steps that take the wide and the plain path.
    for (size_t texels : {0u, 1u, 15u, 16u, 17u, 4096u, 16u * 255u + 3u, 70000u}) {
        const auto px = RandomPixels(texels, static_cast<unsigned>(texels) + 7u);
        for (int step : {1, 2, 3, 4, 5, 8, 16, 17}) {
            // Threshold 0 lets every byte through, so each channel count equals Samples; 255 lets
            // only full bytes through.
            for (uint8_t threshold : {uint8_t{0}, uint8_t{64}, uint8_t{128}, uint8_t{255}}) {
                const ChannelCounts got = TexelCounter::CountChannels(px, threshold, step);
                const ChannelCounts want = NaiveCount(px, threshold, step);
                SCOPED_TRACE(testing::Message() << texels << " texels, step " << step << ", threshold " << int(threshold));
                EXPECT_EQ(got.R, want.R);
                EXPECT_EQ(got.G, want.G);
                EXPECT_EQ(got.B, want.B);
                EXPECT_EQ(got.A, want.A);
                EXPECT_EQ(got.Samples, want.Samples);
            }
        }
    }
}

TEST(TexelCounter, ThresholdIsInclusiveAndUnsigned)
{
    // Three texels: red 64, 255, 64 gives 3, green 63, 255, 64 gives 2. Read as signed bytes, 200
    // and 255 would be negative and fall below 64.
    const std::vector<uint8_t> px = {64, 63, 200, 255, 255, 255, 63, 0, 64, 64, 64, 0};
    const ChannelCounts c = TexelCounter::CountChannels(px, 64, 1);
    EXPECT_EQ(c.R, 3);
    EXPECT_EQ(c.G, 2);
    EXPECT_EQ(c.B, 2);
    EXPECT_EQ(c.A, 1);
    // (255, 255, 63) is not set in RGB; (64, 64, 64, 0) is.
    EXPECT_EQ(TexelCounter::CountRgbSet(px, 64, 1), 1);
}

TEST(TexelCounter, StepSamplesEveryNthTexel)
{
    // Only odd texels set: step 2 sees none of them.
    std::vector<uint8_t> px(64 * 64 * 4, 0);
    for (size_t i = 1; i < 64 * 64; i += 2)
        px[i * 4] = px[i * 4 + 1] = px[i * 4 + 2] = 255;
    EXPECT_EQ(TexelCounter::CountChannels(px, 64, 2).R, 0);
    EXPECT_EQ(TexelCounter::CountChannels(px, 64, 2).Samples, 2048);
    EXPECT_EQ(TexelCounter::CountRgbSet(px, 64, 2), 0);
    EXPECT_EQ(TexelCounter::CountRgbSet(px, 64, 1), 2048);
    EXPECT_EQ(TexelCounter::SampleCount(4096, 2), 2048);
    // A step of 0 counts like a step of 1, so all 5 texels are samples.
    EXPECT_EQ(TexelCounter::SampleCount(5, 0), 5);
}
