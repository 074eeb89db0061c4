#pragma once
// The speakers, through SDL2's audio queue. The mixed frames are queued from the main thread
// each frame, keeping about a tenth of a second ahead of what is heard (no audio thread
// touches the game). Every second the device checks that its output is still there and
// whether the set of outputs changed; either change reopens the default output and is
// reported as a changed configuration.
#include "engine/audio/IAudioDevice.h"

#include <cstdint>
#include <memory>

namespace Engine {

class SdlAudioDevice final : public IAudioDevice {
public:
    // The default output opened, or null (with a logged warning) when there is none.
    static std::unique_ptr<SdlAudioDevice> Open();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    std::string backendName() const override { return "sdl"; }
    int sampleRate() const override { return _sampleRate; }
    int FramesToRender(double unscaledDeltaSeconds) override;
    void Submit(std::span<const float> stereo) override;
    bool PollConfigurationChanged() override;

private:
    SdlAudioDevice() = default;
    bool OpenOutput();
    void CloseOutput();

    std::uint32_t _device = 0;
    int _sampleRate = 48000;
    int _outputCount = 0;
    double _lastCheckSeconds = 0.0;
};

} // namespace Engine
