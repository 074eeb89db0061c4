/*
 * Tests clips that render their samples on demand, and when such a clip may drop them again.
 * RampSource hands out readers and counts both readers and frames, which lets a test tell kept
 * samples from newly rendered ones.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Engine::AudioClip;

namespace {

// A ramp that counts every reader made and every frame rendered.
struct RampSource {
    int readersMade = 0;
    int framesRendered = 0;

    AudioClip::PcmReaderSource Source()
    {
        // Each reader owns its position through the shared_ptr, so a new reader starts at frame 0
        // while the counters run on across readers. Both lambdas hold `this`, so the RampSource
        // must outlive the clip.
        return [this]() -> AudioClip::PcmReader {
            ++readersMade;
            auto next = std::make_shared<int>(0);
            return [this, next](float* out, int frames) {
                for (int i = 0; i < frames; ++i)
                    out[i] = static_cast<float>((*next + i) % 100) / 100.0f;
                *next += frames;
                framesRendered += frames;
            };
        };
    }
};

std::vector<float> Read(AudioClip& clip, int from, int count)
{
    std::vector<float> out(static_cast<size_t>(count));
    EXPECT_TRUE(clip.GetData(out, from));
    return out;
}

TEST(AudioClipTest, ARestartableClipForgetsWhatItRenderedAndRendersTheSameAgain)
{
    RampSource ramp;
    auto clip = AudioClip::CreateRestartable("ramp", 10000, 1, 8000, ramp.Source());
    EXPECT_EQ(clip->renderedFrames(), 0);
    // The ramp repeats every 100 frames, so frames 9000 to 9003 hold about 0.00, 0.01, 0.02 and
    // 0.03.
    const std::vector<float> first = Read(*clip, 9000, 4);
    clip->EnsureRendered(10000);
    EXPECT_EQ(clip->renderedFrames(), 10000);

    EXPECT_TRUE(clip->ForgetRendered());
    EXPECT_EQ(clip->renderedFrames(), 0) << "nothing held until it is read again";
    // The source has been asked twice by now, before anything is read again.
    EXPECT_EQ(ramp.readersMade, 2);
    EXPECT_EQ(Read(*clip, 9000, 4), first) << "the reader starts over from the first frame";
    // The counter covers both passes: 10000 frames before forgetting, plus whatever the second
    // read needed.
    EXPECT_EQ(ramp.framesRendered, 10000 + clip->renderedFrames());
}

TEST(AudioClipTest, OnlyARestartableClipForgets)
{
    int rendered = 0;
    auto streamed = AudioClip::Create("once", 100, 1, 8000, [&](float* out, int frames) {
        std::fill(out, out + frames, 0.25f);
        rendered += frames;
    });
    streamed->EnsureRendered(100);
    const std::vector<float> samples(50, 0.5f);
    AudioClip whole("whole", 8000, 1, samples);
    const struct {
        AudioClip* clip;
        int frames;
    } cases[] = {{streamed.get(), 100}, {&whole, 50}};
    for (const auto& c : cases) {
        EXPECT_FALSE(c.clip->ForgetRendered()) << c.clip->name();
        EXPECT_EQ(c.clip->renderedFrames(), c.frames) << c.clip->name();
    }
    // The refused call must leave the samples in place, so the last frame still reads as rendered.
    EXPECT_NEAR(Read(*streamed, 99, 1)[0], 0.25f, 1e-4f);
}

TEST(AudioClipTest, ARestartableClipNeedsASourceThatMakesReaders)
{
    EXPECT_ANY_THROW(AudioClip::CreateRestartable("none", 100, 1, 8000, nullptr));
    // A source that hands out an empty reader is rejected at creation, not at the first read.
    EXPECT_ANY_THROW(AudioClip::CreateRestartable("empty", 100, 1, 8000, [] { return AudioClip::PcmReader(); }));
}

} // namespace
