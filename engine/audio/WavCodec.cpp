/*
 * Converts between WAV bytes and interleaved float samples. Decode walks the chunks, has
 * ReadFormat validate the format, and passes each sample through ReadSample; ReadFile puts a file
 * read in front of it. Encode goes the other way and writes 16-bit PCM behind a 44-byte header,
 * whatever the clip was decoded from. When reading fails the result is null and error holds a
 * clause about the file.
 */
#include "engine/audio/WavCodec.h"

#include "engine/audio/AudioClip.h"
#include "engine/io/File.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

namespace Engine {
namespace {

constexpr std::uint16_t FormatPcm = 1;
constexpr std::uint16_t FormatFloat = 3;
constexpr std::uint16_t FormatExtensible = 0xFFFE;
constexpr std::uint32_t MaxFrequency = 384000;
constexpr std::uint32_t MinFrequency = 1000;

// Built byte by byte, lowest first, so the host's byte order and the pointer's alignment do not
// matter.
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t U32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) | (static_cast<std::uint32_t>(p[2]) << 16) |
           (static_cast<std::uint32_t>(p[3]) << 24);
}
bool IsId(const std::uint8_t* p, const char* id) { return std::memcmp(p, id, 4) == 0; }

struct Format {
    std::uint16_t tag = 0;
    int channels = 0;
    std::uint32_t frequency = 0;
    // Bytes in one frame, all channels together.
    int blockAlign = 0;
    int bits = 0;
};

// The fmt chunk, or none with error.
std::optional<Format> ReadFormat(std::span<const std::uint8_t> chunk, std::string& error)
{
    // The fields read below occupy offsets 0 to 15.
    if (chunk.size() < 16) {
        error = "its format chunk is too short";
        return std::nullopt;
    }
    Format format;
    format.tag = U16(&chunk[0]);
    format.channels = U16(&chunk[2]);
    format.frequency = U32(&chunk[4]);
    format.blockAlign = U16(&chunk[12]);
    format.bits = U16(&chunk[14]);
    if (format.tag == FormatExtensible) {
        // The sub-format's tag sits at offsets 24 and 25, so 26 bytes are the least that can be
        // read.
        if (chunk.size() < 26) {
            error = "its extensible format chunk is too short";
            return std::nullopt;
        }
        format.tag = U16(&chunk[24]); // the sub-format's first two bytes are the format tag
    }
    const bool pcm = format.tag == FormatPcm && (format.bits == 8 || format.bits == 16 || format.bits == 24 || format.bits == 32);
    const bool flt = format.tag == FormatFloat && (format.bits == 32 || format.bits == 64);
    if (!pcm && !flt) {
        error = "its encoding (format " + std::to_string(format.tag) + ", " + std::to_string(format.bits) +
                " bits) is not integer or float PCM";
        return std::nullopt;
    }
    if (format.channels < 1 || format.channels > 2) {
        error = "it has " + std::to_string(format.channels) + " channels (mono and stereo play)";
        return std::nullopt;
    }
    if (format.frequency < MinFrequency || format.frequency > MaxFrequency) {
        error = "its sample rate " + std::to_string(format.frequency) + " Hz is out of range";
        return std::nullopt;
    }
    // Decode counts frames by blockAlign but steps through samples by bits / 8, and this check
    // keeps the two in agreement. Stereo at 24 bits must give 6. It also rules out a zero divisor
    // there.
    if (format.blockAlign != format.channels * format.bits / 8) {
        error = "its block size " + std::to_string(format.blockAlign) + " does not match its channels and bits";
        return std::nullopt;
    }
    return format;
}

// Expects a format that passed ReadFormat and bits / 8 readable bytes at p. The integer cases
// scale by the type's negative limit, so the lowest value gives exactly -1 and the highest stays
// just below 1.
float ReadSample(const std::uint8_t* p, const Format& format)
{
    if (format.tag == FormatFloat) {
        if (format.bits == 32) {
            float value;
            // Copied rather than cast, since sample data need not be aligned for a float.
            std::memcpy(&value, p, sizeof value);
            // A NaN or infinity becomes silence; a NaN would otherwise carry into every sum it is
            // mixed into.
            return std::isfinite(value) ? value : 0.0f;
        }
        double value;
        std::memcpy(&value, p, sizeof value);
        return std::isfinite(value) ? static_cast<float>(value) : 0.0f;
    }
    switch (format.bits) {
    case 8: return (static_cast<float>(p[0]) - 128.0f) / 128.0f; // 8-bit WAV is unsigned
    case 16: return static_cast<float>(static_cast<std::int16_t>(U16(p))) / 32768.0f;
    case 24: {
        // Puts the three bytes at the top of the word, so the shift back down extends the sign: FF
        // FF FF becomes FFFFFF00 and then -1.
        const std::int32_t value = static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) << 8 | static_cast<std::uint32_t>(p[1]) << 16 |
                                                             static_cast<std::uint32_t>(p[2]) << 24) >> 8;
        return static_cast<float>(value) / 8388608.0f;
    }
    // Only 32-bit integers are left once ReadFormat has accepted the format.
    default: return static_cast<float>(static_cast<std::int32_t>(U32(p))) / 2147483648.0f;
    }
}

void PutU16(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}
void PutId(std::vector<std::uint8_t>& out, const char* id)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(id[i]));
}

} // namespace

std::shared_ptr<AudioClip> WavCodec::Decode(std::span<const std::uint8_t> bytes, const std::string& name, std::string& error)
{
    // The size field at offset 4 is not consulted; the walk below is bounded by the bytes at hand.
    if (bytes.size() < 12 || !IsId(&bytes[0], "RIFF") || !IsId(&bytes[8], "WAVE")) {
        error = "it is not a RIFF WAVE file";
        return nullptr;
    }
    std::optional<Format> format;
    std::span<const std::uint8_t> data;
    bool haveData = false;
    size_t at = 12;
    // Needs a full 8-byte chunk header to go on, and ends at the first data chunk, so whatever
    // follows the samples is ignored. Chunks with other ids are stepped over.
    while (at + 8 <= bytes.size() && !haveData) {
        const std::uint8_t* header = &bytes[at];
        const std::uint64_t size = U32(header + 4);
        const size_t body = at + 8;
        const size_t available = bytes.size() - body;
        if (IsId(header, "fmt ")) {
            // Unlike sample data, a format chunk that is cut short is refused.
            if (size > available) {
                error = "its format chunk runs past the end of the file";
                return nullptr;
            }
            format = ReadFormat(bytes.subspan(body, static_cast<size_t>(size)), error);
            if (!format)
                return nullptr;
        } else if (IsId(header, "data")) {
            // Also refuses a file whose format chunk would follow later, because the walk does not
            // go back.
            if (!format) {
                error = "its sample data comes before its format";
                return nullptr;
            }
            // A file cut short still plays what it holds.
            data = bytes.subspan(body, static_cast<size_t>(std::min<std::uint64_t>(size, available)));
            haveData = true;
        }
        // Leaves before the claimed size is added to the offset, so at stays within reach of the
        // buffer.
        if (size > available)
            break;
        // A chunk of 5 bytes moves the offset by 8 + 5 + 1 = 14.
        at = body + static_cast<size_t>(size) + static_cast<size_t>(size & 1); // chunks are padded to even sizes
    }
    if (!format) {
        error = "it has no format chunk";
        return nullptr;
    }
    if (!haveData) {
        error = "it has no sample data";
        return nullptr;
    }
    // The division drops an incomplete last frame: 10 bytes in blocks of 4 give 2 frames.
    const size_t frames = data.size() / static_cast<size_t>(format->blockAlign);
    if (frames == 0) {
        error = "it holds no samples";
        return nullptr;
    }
    // Limits the total number of samples over all channels to what an int holds, not just the
    // frames.
    if (frames > static_cast<size_t>(std::numeric_limits<int>::max() / format->channels)) {
        error = "it is too long";
        return nullptr;
    }
    const int bytesPerSample = format->bits / 8;
    std::vector<float> samples(frames * static_cast<size_t>(format->channels));
    // Steps by single samples, not frames, so the channels stay interleaved as they were in the
    // file.
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = ReadSample(&data[i * static_cast<size_t>(bytesPerSample)], *format);
    return std::make_shared<AudioClip>(name, static_cast<int>(format->frequency), format->channels, samples);
}

std::shared_ptr<AudioClip> WavCodec::ReadFile(const std::string& path, std::string& error)
{
    const auto bytes = File::ReadAllBytes(path);
    if (!bytes) {
        error = "it cannot be read (" + bytes.Error + ")";
        return nullptr;
    }
    // The path doubles as the clip's name.
    return Decode(*bytes, path, error);
}

std::vector<std::uint8_t> WavCodec::Encode(int frequency, int channels, std::span<const float> interleaved)
{
    const auto dataBytes = static_cast<std::uint32_t>(interleaved.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutId(out, "RIFF");
    // Counts what follows this field: the remaining 36 header bytes and the samples. For 100
    // samples that is 236.
    PutU32(out, 36 + dataBytes);
    PutId(out, "WAVE");
    PutId(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, FormatPcm);
    PutU16(out, static_cast<std::uint32_t>(channels));
    PutU32(out, static_cast<std::uint32_t>(frequency));
    // Bytes per second: 48000 Hz stereo gives 192000.
    PutU32(out, static_cast<std::uint32_t>(frequency * channels * 2));
    PutU16(out, static_cast<std::uint32_t>(channels * 2));
    PutU16(out, 16);
    PutId(out, "data");
    PutU32(out, dataBytes);
    for (float value : interleaved) {
        // Clamped first, because a value beyond full scale would not fit 16 bits. 1.0 is written
        // as 32767, which ReadSample divides by 32768, so it comes back as about 0.99997.
        const auto sample = static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
        PutU16(out, static_cast<std::uint16_t>(sample));
    }
    return out;
}

std::vector<std::uint8_t> WavCodec::Encode(AudioClip& clip)
{
    // One float per channel and frame: a stereo clip of 1000 frames needs 2000.
    std::vector<float> samples(static_cast<size_t>(clip.samples()) * static_cast<size_t>(clip.channels()));
    clip.GetData(samples, 0);
    return Encode(clip.frequency(), clip.channels(), samples);
}

bool WavCodec::WriteFile(const std::string& path, int frequency, int channels, std::span<const float> interleaved)
{
    const auto bytes = Encode(frequency, channels, interleaved);
    // Only success or failure is passed on; the reason for a failed write does not reach the
    // caller.
    return static_cast<bool>(File::WriteAllBytesAtomic(path, bytes));
}

} // namespace Engine
