#pragma once
// Where the mixed sound goes. The audio system asks the device each frame how many stereo
// frames to render, renders them and hands them over.
#include "engine/audio/AudioPlayRecord.h"

#include <span>
#include <string>

namespace Engine {

class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;

    virtual std::string backendName() const = 0; // "sdl", "null"
    virtual int sampleRate() const = 0;

    // Stereo frames to render now, after a frame of unscaledDeltaSeconds.
    virtual int FramesToRender(double unscaledDeltaSeconds) = 0;
    // Interleaved stereo samples in [-1, 1].
    virtual void Submit(std::span<const float> stereo) = 0;
    // A clip started playing.
    virtual void OnPlayStarted(const AudioPlayRecord& /*record*/) {}
    // True once after the output changed (a headset plugged in, a lost device reopened).
    virtual bool PollConfigurationChanged() { return false; }
};

} // namespace Engine
