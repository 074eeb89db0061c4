#pragma once
// RIFF WAVE files: decoding 8/16/24/32-bit integer and 32/64-bit float PCM, mono or stereo,
// into clips, and writing 16-bit PCM. Every size in the file is checked against the bytes
// that are really there: sounds may come from files anyone can edit.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class AudioClip;

class WavCodec {
public:
    // The clip, or null with error saying what is wrong with the data.
    static std::shared_ptr<AudioClip> Decode(std::span<const std::uint8_t> bytes, const std::string& name, std::string& error);
    static std::shared_ptr<AudioClip> ReadFile(const std::string& path, std::string& error);

    // 16-bit PCM of interleaved samples in [-1, 1] (louder values are clipped).
    static std::vector<std::uint8_t> Encode(int frequency, int channels, std::span<const float> interleaved);
    static std::vector<std::uint8_t> Encode(AudioClip& clip);
    static bool WriteFile(const std::string& path, int frequency, int channels, std::span<const float> interleaved);
};

} // namespace Engine
