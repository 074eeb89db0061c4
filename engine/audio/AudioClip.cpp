/*
 * Stores sound as 16-bit samples, filled at once for a whole clip or block by block from a reader
 * for a streamed one. GetData calls EnsureRendered before it reads, and code that calls Sample
 * directly must do the same, because Sample does not check that the frame exists. Rendering only
 * moves forward from the last rendered frame, so reading far ahead renders everything in between.
 * ForgetRendered goes back to the start with a fresh reader.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Exceptions.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Streamed clips render what is read, this many frames at a time at most: a frame renders the
// little it plays instead of every few frames a long block at once.
constexpr int StreamBlockFrames = 4096;

std::int16_t ToSample(float value)
{
    const float clamped = std::clamp(value, -1.0f, 1.0f);
    // Full scale is 32767 both ways, matching the factor in Sample: 1.0 gives 32767, -1.0 gives
    // -32767 and 0.5 gives 16384 after rounding.
    return static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
}

void CheckFormat(int frequency, int channels, int frames)
{
    if (frequency <= 0)
        throw ArgumentOutOfRangeException("frequency");
    if (channels < 1 || channels > 2)
        throw ArgumentOutOfRangeException("channels");
    if (frames <= 0)
        throw ArgumentOutOfRangeException("lengthFrames");
}

} // namespace

// The frame count is worked out before CheckFormat runs, so the channel test there prevents a
// division by zero. An incomplete last frame is dropped: 7 values in 2 channels make 3 frames.
AudioClip::AudioClip(std::string name, int frequency, int channels, std::span<const float> interleaved)
    : _name(std::move(name)), _frequency(frequency), _channels(channels),
      _frames(channels > 0 ? static_cast<int>(interleaved.size() / static_cast<size_t>(channels)) : 0)
{
    CheckFormat(frequency, channels, _frames);
    Append(interleaved.first(static_cast<size_t>(_frames) * static_cast<size_t>(channels)));
}

AudioClip::AudioClip(std::string name, int frequency, int channels, int frames, PcmReader reader)
    : _name(std::move(name)), _frequency(frequency), _channels(channels), _frames(frames), _reader(std::move(reader))
{
    CheckFormat(frequency, channels, frames);
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthFrames, int channels, int frequency, PcmReader reader)
{
    if (!reader)
        throw ArgumentOutOfRangeException("reader");
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), frequency, channels, lengthFrames, std::move(reader)));
}

std::shared_ptr<AudioClip> AudioClip::CreateRestartable(std::string name, int lengthFrames, int channels, int frequency,
                                                       PcmReaderSource source)
{
    if (!source)
        throw ArgumentOutOfRangeException("source");
    // Called once right away, so a source that yields no reader is refused here and not at the
    // first playback.
    PcmReader reader = source();
    if (!reader)
        throw ArgumentOutOfRangeException("source");
    auto clip = Create(std::move(name), lengthFrames, channels, frequency, std::move(reader));
    clip->_restart = std::move(source);
    return clip;
}

bool AudioClip::ForgetRendered()
{
    if (!_restart)
        return false;
    // The new reader is made before anything is dropped, so a source that fails leaves the clip as
    // it was.
    PcmReader reader = _restart();
    if (!reader)
        return false;
    // Swapping with an empty vector releases the memory, which clear() would keep.
    std::vector<std::int16_t>().swap(_data);
    _rendered = 0;
    _reader = std::move(reader);
    return true;
}

std::shared_ptr<AudioClip> AudioClip::Silence(std::string name, float seconds, int frequency)
{
    // At least one frame, since CheckFormat refuses an empty clip; one second at 22050 gives 22050
    // frames.
    const int frames = std::max(1, static_cast<int>(std::lround(seconds * static_cast<float>(frequency))));
    const std::vector<float> zeros(static_cast<size_t>(frames), 0.0f);
    return std::make_shared<AudioClip>(std::move(name), frequency, 1, zeros);
}

void AudioClip::Append(std::span<const float> interleaved)
{
    for (float value : interleaved)
        _data.push_back(ToSample(value));
    _rendered = static_cast<int>(_data.size() / static_cast<size_t>(_channels));
}

void AudioClip::EnsureRendered(int end)
{
    end = std::min(end, _frames);
    if (!_reader || end <= _rendered)
        return;
    // The whole length at once: growing by doubling would copy a long track while it plays.
    if (_data.capacity() == 0)
        _data.reserve(static_cast<size_t>(_frames) * static_cast<size_t>(_channels));
    std::vector<float> block;
    while (_rendered < end) {
        // Asking for frame 10000 from the start renders blocks of 4096, 4096 and 1808 frames.
        const int frames = std::min(StreamBlockFrames, end - _rendered);
        // Zeroed for each block, so frames the reader leaves unfilled are silent and do not repeat
        // the previous block.
        block.assign(static_cast<size_t>(frames) * static_cast<size_t>(_channels), 0.0f);
        _reader(block.data(), frames);
        Append(block);
    }
    if (_rendered == _frames)
        _reader = nullptr; // whole now: the reader and what it holds can go
}

bool AudioClip::GetData(std::span<float> out, int offsetFrames)
{
    if (offsetFrames < 0 || offsetFrames >= _frames)
        return false;
    // The smaller of the room in out and the frames left: at frame 90 of 100, a stereo buffer of
    // 64 values has room for 32 frames but gets 10. The rest of out is left untouched.
    const int frames = std::min(static_cast<int>(out.size() / static_cast<size_t>(_channels)), _frames - offsetFrames);
    EnsureRendered(offsetFrames + frames);
    for (int f = 0; f < frames; ++f)
        for (int c = 0; c < _channels; ++c)
            out[static_cast<size_t>(f * _channels + c)] = Sample(offsetFrames + f, c);
    return true;
}

} // namespace Engine
