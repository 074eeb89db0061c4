#pragma once
// One clip playing: its read position, and the gains it last mixed with, so that a change of
// volume ramps across one mix block instead of clicking. Clips at any sample rate are resampled
// to the output rate by linear interpolation.
#include <memory>
#include <span>

namespace Engine {

class AudioClip;

struct StereoGains {
    float left = 0.0f;
    float right = 0.0f;
};

class AudioVoice {
public:
    AudioVoice(std::shared_ptr<AudioClip> clip, bool loop, float volumeScale = 1.0f);

    const AudioClip& clip() const { return *_clip; }
    bool loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    float volumeScale() const { return _volumeScale; }
    // In clip frames.
    double position() const { return _position; }
    void SetPosition(double frames);

    // Adds out.size() / 2 stereo frames at outputRate to out, the gains moving from the last
    // block's to target. False once a clip that does not loop has played to its end.
    bool MixInto(std::span<float> out, int outputRate, float pitch, StereoGains target);

private:
    std::shared_ptr<AudioClip> _clip;
    bool _loop;
    float _volumeScale;
    double _position = 0.0;
    StereoGains _last;
    bool _mixed = false;
};

} // namespace Engine
