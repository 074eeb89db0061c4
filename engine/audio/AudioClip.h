#pragma once
// Sound data: frames of one or two channels at a sample rate, kept as 16-bit samples. A clip
// is either whole from the start (decoded from WAV, made in code) or streamed: its frames are
// rendered by a reader, in order, the first time something reads them, so a long generated
// track costs nothing until it plays. A streamed clip whose reader can start over may also
// forget what it rendered once nothing plays it. Clips are shared (std::shared_ptr) by every
// source that plays them.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class AudioClip {
public:
    // Fills `frames` interleaved frames; called with consecutive blocks from the first frame on.
    using PcmReader = std::function<void(float* interleaved, int frames)>;
    // Makes a reader that starts at the first frame.
    using PcmReaderSource = std::function<PcmReader()>;

    // Whole clip from interleaved samples in [-1, 1] (louder values are clipped).
    AudioClip(std::string name, int frequency, int channels, std::span<const float> interleaved);
    // Streamed clip of `lengthFrames` frames rendered by reader on first need.
    static std::shared_ptr<AudioClip> Create(std::string name, int lengthFrames, int channels, int frequency,
                                             PcmReader reader);
    // Streamed clip whose reader can start over, so ForgetRendered can give its frames back.
    static std::shared_ptr<AudioClip> CreateRestartable(std::string name, int lengthFrames, int channels, int frequency,
                                                        PcmReaderSource source);
    // A clip that plays nothing for `seconds` (what a clip that could not be loaded plays).
    static std::shared_ptr<AudioClip> Silence(std::string name, float seconds = 1.0f, int frequency = 22050);

    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // -- what it is
    const std::string& name() const { return _name; }
    int frequency() const { return _frequency; }
    int channels() const { return _channels; }
    int samples() const { return _frames; } // frames (samples per channel)
    float length() const { return static_cast<float>(_frames) / static_cast<float>(_frequency); }

    // -- reading
    // Sample of one channel of one frame in [-1, 1]; the frame must be below samples().
    float Sample(int frame, int channel) const
    {
        return static_cast<float>(_data[static_cast<size_t>(frame) * static_cast<size_t>(_channels) + static_cast<size_t>(channel)]) *
               (1.0f / 32767.0f);
    }
    // Renders a streamed clip up to (not including) frame `end`; whole clips have every frame.
    void EnsureRendered(int end);
    // Frames rendered so far (all of them for a whole clip).
    int renderedFrames() const { return _rendered; }
    // Drops the rendered frames of a restartable clip and its memory; they are rendered again,
    // from the first frame, when next read. False, with nothing changed, for other clips.
    bool ForgetRendered();
    // Interleaved samples from frame `offsetFrames` on, as many as fit in `out` (false when the
    // offset is outside the clip).
    bool GetData(std::span<float> out, int offsetFrames);

private:
    AudioClip(std::string name, int frequency, int channels, int frames, PcmReader reader);
    void Append(std::span<const float> interleaved);

    std::string _name;
    int _frequency;
    int _channels;
    int _frames;
    std::vector<std::int16_t> _data; // interleaved, the rendered frames only for a streamed clip
    int _rendered = 0;
    PcmReader _reader;
    PcmReaderSource _restart; // empty unless the clip can start over
};

} // namespace Engine
