/*
 * Converts elapsed time into whole frames and keeps statistics of the submitted blocks in place of
 * playing them.
 */
#include "engine/audio/NullAudioDevice.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Quieter than this is not sound (below the last bit of 16-bit audio).
constexpr float AudibleLevel = 1.0f / 32768.0f;

} // namespace

int NullAudioDevice::FramesToRender(double unscaledDeltaSeconds)
{
    // At 48000 Hz a delta of 0.01667 s gives 800.16 frames: 800 are returned and 0.16 waits for
    // the next call, so rounding does not build up.
    _pendingFrames += std::max(unscaledDeltaSeconds, 0.0) * _sampleRate;
    const double whole = std::floor(_pendingFrames);
    _pendingFrames -= whole;
    return static_cast<int>(whole);
}

void NullAudioDevice::Submit(std::span<const float> stereo)
{
    for (size_t i = 0; i + 1 < stereo.size(); i += 2) {
        const float level = std::max(std::fabs(stereo[i]), std::fabs(stereo[i + 1]));
        _peak = std::max(_peak, level);
        // A frame counts once, judged by its louder channel.
        if (level >= AudibleLevel)
            ++_audibleFrames;
    }
    _framesRendered += static_cast<long long>(stereo.size() / 2);
    if (_capture)
        _captured.insert(_captured.end(), stereo.begin(), stereo.end());
}

bool NullAudioDevice::PollConfigurationChanged()
{
    const bool changed = _changePending;
    _changePending = false;
    return changed;
}

// The capture setting, a pending change and the carried fraction of a frame survive this.
void NullAudioDevice::ClearRecord()
{
    _plays.clear();
    _framesRendered = 0;
    _audibleFrames = 0;
    _peak = 0.0f;
    _captured.clear();
}

} // namespace Engine
