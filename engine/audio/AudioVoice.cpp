/*
 * Resamples a clip into a stereo block by stepping a fractional read position, adding to what the
 * block already holds. The position and the last gains carry over between calls, so each block
 * continues where the previous one stopped. MixInto asks the clip to render the range it will need
 * before reading from it.
 */
#include "engine/audio/AudioVoice.h"

#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace Engine {

AudioVoice::AudioVoice(std::shared_ptr<AudioClip> clip, bool loop, float volumeScale)
    : _clip(std::move(clip)), _loop(loop), _volumeScale(volumeScale)
{
}

void AudioVoice::SetPosition(double frames)
{
    _position = std::clamp(frames, 0.0, static_cast<double>(_clip->samples() - 1));
}

bool AudioVoice::MixInto(std::span<float> out, int outputRate, float pitch, StereoGains target)
{
    AudioClip& clip = *_clip;
    const int length = clip.samples();
    const int frames = static_cast<int>(out.size() / 2);
    // A 44100 Hz clip on a 48000 Hz output at pitch 1 moves 0.91875 clip frames per output frame.
    const double step = static_cast<double>(clip.frequency()) / outputRate * std::max(pitch, 0.01f);
    clip.EnsureRendered(static_cast<int>(_position + frames * step) + 2);

    // The first block has no earlier gains, so it starts at the target instead of fading in.
    const StereoGains from = _mixed ? _last : target;
    _last = target;
    _mixed = true;
    const bool stereo = clip.channels() == 2;
    const float perFrame = frames > 0 ? 1.0f / static_cast<float>(frames) : 0.0f;
    for (int i = 0; i < frames; ++i) {
        const int index = static_cast<int>(_position);
        const float frac = static_cast<float>(_position - index);
        int next = index + 1;
        // At the last frame a loop blends into its first frame, and a single play blends towards
        // silence.
        if (next >= length)
            next = _loop ? 0 : -1;
        const auto read = [&](int channel) {
            const float a = clip.Sample(index, channel);
            const float b = next >= 0 ? clip.Sample(next, channel) : 0.0f;
            return a + (b - a) * frac;
        };
        const float left = read(0);
        const float right = stereo ? read(1) : left;
        // Reaches 1 on the last frame, so the next block ramps from exactly this target.
        const float t = static_cast<float>(i + 1) * perFrame;
        out[static_cast<size_t>(2 * i)] += left * (from.left + (target.left - from.left) * t);
        out[static_cast<size_t>(2 * i + 1)] += right * (from.right + (target.right - from.right) * t);

        _position += step;
        if (_position >= length) {
            if (!_loop)
                return false;
            // Keeps the overshoot: with length 10, position 10.25 wraps to 0.25.
            _position = std::fmod(_position, static_cast<double>(length));
            clip.EnsureRendered(static_cast<int>(_position + (frames - i) * step) + 2);
        }
    }
    return true;
}

} // namespace Engine
