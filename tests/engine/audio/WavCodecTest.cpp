/*
 * Checks WAV reading and writing against files assembled byte by byte in memory. Fmt() makes the
 * body of a format chunk and Wave() wraps chunks into a RIFF file; Decode() must then give a clip
 * with the expected samples, or null with the reason in `error`. The last two tests leave files
 * aside and count the frames that a clip's callback renders, to see that reading triggers no more
 * work than it should.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/WavCodec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

using Engine::AudioClip;
using Engine::WavCodec;

namespace {

using Bytes = std::vector<std::uint8_t>;

// WAV stores numbers with the low byte first: 0x1234 becomes 34 12.
void Put16(Bytes& b, unsigned v)
{
    b.push_back(static_cast<std::uint8_t>(v & 0xFF));
    b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
void Put32(Bytes& b, unsigned v)
{
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
// Copies exactly four characters, so shorter ids must be padded, as in "fmt " with its trailing
// space.
void PutId(Bytes& b, const char* id) { b.insert(b.end(), id, id + 4); }
// Writes the claimed size without comparing it to the body, which lets a test build a chunk that
// promises more than it holds.
void PutChunk(Bytes& b, const char* id, const Bytes& body, unsigned claimedSize)
{
    PutId(b, id);
    Put32(b, claimedSize);
    b.insert(b.end(), body.begin(), body.end());
}

// A block size of 0 means "work it out": 2 channels of 16 bits give 4 bytes. Callers pass their
// own where the formula does not fit, such as 12-bit mono, which would come out as 1, or to create
// a mismatch.
Bytes Fmt(unsigned tag, unsigned channels, unsigned rate, unsigned bits, unsigned blockAlign = 0)
{
    if (blockAlign == 0)
        blockAlign = channels * bits / 8;
    Bytes f;
    Put16(f, tag);
    Put16(f, channels);
    Put32(f, rate);
    Put32(f, rate * blockAlign);
    Put16(f, blockAlign);
    Put16(f, bits);
    return f;
}

// A RIFF WAVE file of the given chunks (each written with its own size unless claimed).
struct Chunk {
    const char* id;
    Bytes body;
    // A negative value stands for the body's real size; anything else is written as given.
    long long claimed = -1;
};
Bytes Wave(const std::vector<Chunk>& chunks)
{
    Bytes body;
    PutId(body, "WAVE");
    for (const Chunk& c : chunks) {
        PutChunk(body, c.id, c.body, c.claimed >= 0 ? static_cast<unsigned>(c.claimed) : static_cast<unsigned>(c.body.size()));
        // RIFF chunks start at even offsets, so an odd body gets a padding byte that its size does
        // not count. Chunks with a claimed size get none, so a file cut short really ends at its
        // last data byte.
        if (c.body.size() % 2 == 1 && c.claimed < 0)
            body.push_back(0);
    }
    Bytes file;
    PutId(file, "RIFF");
    // This size covers "WAVE" and the chunks but not the eight bytes of id and size in front.
    Put32(file, static_cast<unsigned>(body.size()));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

std::vector<float> All(AudioClip& clip)
{
    // samples() counts frames, not single values, so a stereo clip of 4 frames needs room for 8
    // floats.
    std::vector<float> out(static_cast<size_t>(clip.samples() * clip.channels()));
    clip.GetData(out, 0);
    return out;
}

TEST(WavCodecTest, EncodedClipDecodesToTheSameSamples)
{
    const std::vector<float> stereo = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 0.25f, 2.0f, -3.0f};
    const Bytes file = WavCodec::Encode(22050, 2, stereo);
    std::string error;
    auto clip = WavCodec::Decode(file, "round trip", error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->name(), "round trip");
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->samples(), 4);
    const std::vector<float> back = All(*clip);
    const std::vector<float> expected = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 0.25f, 1.0f, -1.0f}; // louder values clip
    // The tolerance is about two steps of a 16-bit sample.
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(back[i], expected[i], 1.0f / 16000.0f) << i;
}

TEST(WavCodecTest, EveryPcmEncodingReadsAsTheSameValues)
{
    struct Case {
        const char* what;
        unsigned tag;
        unsigned bits;
        Bytes data; // the samples 0.5 and -0.25
    };
    // memcpy keeps the host's byte order, so the result matches the file format on a little-endian
    // machine.
    auto floatBytes = [](float a, float b) {
        Bytes d(8);
        std::memcpy(d.data(), &a, 4);
        std::memcpy(d.data() + 4, &b, 4);
        return d;
    };
    auto doubleBytes = [](double a, double b) {
        Bytes d(16);
        std::memcpy(d.data(), &a, 8);
        std::memcpy(d.data() + 8, &b, 8);
        return d;
    };
    // Integer samples are divided by half their range. In 16 bits, 0x4000 is 16384 / 32768 = 0.5
    // and 0xE000 is -8192 / 32768 = -0.25. The 8-bit form is unsigned around 128, so 192 gives 64
    // / 128 = 0.5 and 96 gives -32 / 128 = -0.25.
    const std::vector<Case> cases = {
        {"8-bit unsigned", 1, 8, {192, 96}},
        {"16-bit", 1, 16, {0x00, 0x40, 0x00, 0xE0}},
        {"24-bit", 1, 24, {0x00, 0x00, 0x40, 0x00, 0x00, 0xE0}},
        {"32-bit", 1, 32, {0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0xE0}},
        {"32-bit float", 3, 32, floatBytes(0.5f, -0.25f)},
        {"64-bit float", 3, 64, doubleBytes(0.5, -0.25)},
    };
    for (const Case& c : cases) {
        std::string error;
        auto clip = WavCodec::Decode(Wave({{"fmt ", Fmt(c.tag, 1, 8000, c.bits)}, {"data", c.data}}), c.what, error);
        ASSERT_TRUE(clip) << c.what << ": " << error;
        ASSERT_EQ(clip->samples(), 2) << c.what;
        const std::vector<float> s = All(*clip);
        EXPECT_NEAR(s[0], 0.5f, 1e-3f) << c.what;
        EXPECT_NEAR(s[1], -0.25f, 1e-3f) << c.what;
    }
}

TEST(WavCodecTest, ExtensibleFormatAndUnknownChunksAreRead)
{
    // This tag says that the real encoding is in the sub-format further on, so the decoder has to
    // look there to find PCM.
    Bytes fmt = Fmt(0xFFFE, 1, 8000, 16);
    Put16(fmt, 22);       // extension size
    Put16(fmt, 16);       // valid bits
    Put32(fmt, 4);        // channel mask
    Put16(fmt, 1);        // sub-format: PCM...
    // Fills up the 16-byte sub-format, of which two bytes are written above. The chunk is now 40
    // bytes: the plain 16, the extension size field of 2 and the 22 bytes that it announces.
    fmt.resize(fmt.size() + 14, 0);
    std::string error;
    // The unknown chunk has three bytes, so the decoder must skip its padding byte too or it would
    // miss the format chunk.
    auto clip = WavCodec::Decode(Wave({{"LIST", {'x', 'y', 'z'}}, {"fmt ", fmt}, {"data", {0x00, 0x40}}}), "ext", error);
    ASSERT_TRUE(clip) << error;
    EXPECT_NEAR(All(*clip)[0], 0.5f, 1e-3f);
}

TEST(WavCodecTest, DataCutShortPlaysWhatItHolds)
{
    std::string error;
    // Claims 1000 bytes but holds five: two 16-bit samples and a stray byte, which is dropped.
    auto clip = WavCodec::Decode(Wave({{"fmt ", Fmt(1, 1, 8000, 16)}, {"data", {0x00, 0x40, 0x00, 0x20, 0x00}, 1000}}), "cut", error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->samples(), 2) << "whole frames only";
}

TEST(WavCodecTest, UndecodableFilesSayWhy)
{
    struct Case {
        const char* what;
        Bytes file;
        std::string expected;
    };
    Bytes notRiff = {'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    // Every reason has its own wording, so the checks can be told apart. A missing data chunk
    // differs from an empty one, while three bytes of a four-byte stereo frame count as no
    // samples.
    const std::vector<Case> cases = {
        {"empty", {}, "it is not a RIFF WAVE file"},
        {"not RIFF", notRiff, "it is not a RIFF WAVE file"},
        {"no format", Wave({{"data", {0, 0}}}), "its sample data comes before its format"},
        {"no chunks", Wave({}), "it has no format chunk"},
        {"short format", Wave({{"fmt ", {1, 0, 1, 0}}}), "its format chunk is too short"},
        {"format past end", Wave({{"fmt ", Fmt(1, 1, 8000, 16), 200}}), "its format chunk runs past the end of the file"},
        {"ADPCM", Wave({{"fmt ", Fmt(2, 1, 8000, 4, 1)}, {"data", {0, 0}}}), "its encoding (format 2, 4 bits) is not integer or float PCM"},
        {"12-bit", Wave({{"fmt ", Fmt(1, 1, 8000, 12, 2)}, {"data", {0, 0}}}), "its encoding (format 1, 12 bits) is not integer or float PCM"},
        {"six channels", Wave({{"fmt ", Fmt(1, 6, 8000, 16)}, {"data", {0, 0}}}), "it has 6 channels (mono and stereo play)"},
        {"no channels", Wave({{"fmt ", Fmt(1, 0, 8000, 16, 2)}, {"data", {0, 0}}}), "it has 0 channels (mono and stereo play)"},
        {"rate 0", Wave({{"fmt ", Fmt(1, 1, 0, 16)}, {"data", {0, 0}}}), "its sample rate 0 Hz is out of range"},
        {"rate huge", Wave({{"fmt ", Fmt(1, 1, 4000000, 16)}, {"data", {0, 0}}}), "its sample rate 4000000 Hz is out of range"},
        {"block size", Wave({{"fmt ", Fmt(1, 2, 8000, 16, 3)}, {"data", {0, 0}}}), "its block size 3 does not match its channels and bits"},
        {"no data", Wave({{"fmt ", Fmt(1, 1, 8000, 16)}}), "it has no sample data"},
        {"empty data", Wave({{"fmt ", Fmt(1, 1, 8000, 16)}, {"data", {}}}), "it holds no samples"},
        {"less than a frame", Wave({{"fmt ", Fmt(1, 2, 8000, 16)}, {"data", {1, 2, 3}}}), "it holds no samples"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(WavCodec::Decode(c.file, c.what, error), nullptr) << c.what;
        EXPECT_EQ(error, c.expected) << c.what;
    }
}

TEST(WavCodecTest, StreamedClipRendersOnlyWhatIsRead)
{
    // Serves as both the frame count and the position of the next block, which works because the
    // callback is asked for frames in order.
    int rendered = 0;
    auto clip = AudioClip::Create("ramp", 10000, 1, 8000, [&](float* out, int frames) {
        for (int i = 0; i < frames; ++i)
            out[i] = static_cast<float>((rendered + i) % 100) / 100.0f;
        rendered += frames;
    });
    EXPECT_EQ(rendered, 0);
    EXPECT_FLOAT_EQ(clip->length(), 1.25f);
    std::vector<float> two(2);
    // Frame 150 is 50 places into the ramp's second round, so it holds 0.50 and the next 0.51. The
    // bounds on `rendered` allow some reading ahead but not the whole clip.
    ASSERT_TRUE(clip->GetData(two, 150));
    EXPECT_GT(rendered, 0);
    EXPECT_LT(rendered, 10000);
    EXPECT_NEAR(two[0], 0.50f, 1e-4f);
    EXPECT_NEAR(two[1], 0.51f, 1e-4f);
    // Far beyond the 10000 frames of the clip; the request has to be cut to its length.
    clip->EnsureRendered(1 << 30);
    EXPECT_EQ(rendered, 10000) << "never past the end";
    EXPECT_FALSE(clip->GetData(two, 10000));
}

// A frame renders what it plays, not a long block at once every few frames.
TEST(WavCodecTest, StreamedClipRendersWhatIsReadAndNoMore)
{
    int rendered = 0;
    auto clip = AudioClip::Create("ramp", 100000, 2, 32000, [&](float* out, int frames) {
        // The count is in frames, so a stereo callback has to fill two floats for each.
        std::fill(out, out + 2 * frames, 0.25f);
        rendered += frames;
    });
    // The values are end positions, not amounts: the second call adds 535 frames to the first, and
    // the total after the last is 9000.
    for (int end : {535, 1070, 1605, 9000})
        clip->EnsureRendered(end);
    EXPECT_EQ(rendered, 9000);
    // Room for 535 stereo frames. Reading them from frame 9000 must render exactly up to 9535.
    std::vector<float> frame(2 * 535);
    ASSERT_TRUE(clip->GetData(frame, 9000));
    EXPECT_EQ(rendered, 9535);
    EXPECT_NEAR(frame.back(), 0.25f, 1e-4f);
}

} // namespace
