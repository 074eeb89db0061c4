#pragma once
// The device of headless runs and tests: nothing is heard. Playback advances by game time
// (each frame renders its delta time's worth of frames), and the device records what played,
// how much was rendered and how loud it was; it can keep the mixed sound, and can pretend the
// output changed.
#include "engine/audio/IAudioDevice.h"

#include <vector>

namespace Engine {

class NullAudioDevice final : public IAudioDevice {
public:
    explicit NullAudioDevice(int sampleRate = 48000) : _sampleRate(sampleRate) {}

    std::string backendName() const override { return "null"; }
    int sampleRate() const override { return _sampleRate; }
    int FramesToRender(double unscaledDeltaSeconds) override;
    void Submit(std::span<const float> stereo) override;
    void OnPlayStarted(const AudioPlayRecord& record) override { _plays.push_back(record); }
    bool PollConfigurationChanged() override;

    // -- the record
    const std::vector<AudioPlayRecord>& plays() const { return _plays; }
    long long framesRendered() const { return _framesRendered; }
    double secondsRendered() const { return static_cast<double>(_framesRendered) / _sampleRate; }
    // The largest sample value rendered, and the frames that held any sound at all.
    float peak() const { return _peak; }
    long long audibleFrames() const { return _audibleFrames; }
    void ClearRecord();

    // Keeps every rendered frame from now on (interleaved stereo).
    void SetCapture(bool capture) { _capture = capture; }
    const std::vector<float>& captured() const { return _captured; }

    // The next frame reports a changed output, as a device that was unplugged would.
    void SimulateConfigurationChange() { _changePending = true; }

private:
    int _sampleRate;
    double _pendingFrames = 0.0;
    long long _framesRendered = 0;
    long long _audibleFrames = 0;
    float _peak = 0.0f;
    bool _capture = false;
    bool _changePending = false;
    std::vector<float> _captured;
    std::vector<AudioPlayRecord> _plays;
};

} // namespace Engine
