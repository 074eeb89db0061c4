/*
 * Turns a list of timed notes into stereo sound by adding up small synthesiser voices, one per
 * note. The constructor lays the notes out on a sorted timeline that begins before frame 0, and
 * Render first plays through that stretch and then copies out the block asked for. Advance does
 * the work: it cuts a block at note starts and at retiring points, lets the voices add into shared
 * work buffers, and mixes the echo in last. Voices, echo lines and position carry over between
 * calls, so blocks come out strictly in order.
 */
#include "content/audio/SongRenderer.h"

#include "content/audio/Synth.h"

#include <algorithm>
#include <cmath>

namespace Content::Audio {

// One sounding note. Voices add into the buffers they are given and say when they are done.
class SongVoice {
public:
    SongVoice(const NoteEvent& event, int rate)
        : _hz(MidiToHz(event.note)), _velocity(event.velocity), _rate(static_cast<float>(rate)),
          _gate(static_cast<float>(event.length) / static_cast<float>(rate)),
          _leftGain(std::min(1.0f, 1.0f - event.pan)), _rightGain(std::min(1.0f, 1.0f + event.pan))
    {
    }
    virtual ~SongVoice() = default;

    // Time comes from the voice's own frame count, not the song position, so successive calls must
    // cover adjoining stretches of the song.
    void Render(float* left, float* right, float* sendLeft, float* sendRight, int frames)
    {
        for (int i = 0; i < frames; ++i) {
            const float t = static_cast<float>(_age++) / _rate;
            float l = 0.0f;
            float r = 0.0f;
            Sample(t, l, r);
            left[i] += l * _leftGain;
            right[i] += r * _rightGain;
            if (sendsToEcho()) {
                sendLeft[i] += l * _leftGain;
                sendRight[i] += r * _rightGain;
            }
        }
    }
    // Past its gate and tail: what it would still add is too quiet to keep it for.
    bool RungOut() const { return static_cast<float>(_age) / _rate >= _gate + tail(); }

protected:
    virtual void Sample(float t, float& left, float& right) = 0;
    // Where Sample uses Release, this must be at least the release time, or the voice is dropped
    // while still audible.
    virtual float tail() const = 0; // seconds it rings after its gate
    virtual bool sendsToEcho() const { return false; }
    // 1 while held, then a fall over `release` seconds.
    float Release(float t, float release) const { return t <= _gate ? 1.0f : std::max(0.0f, 1.0f - (t - _gate) / release); }

    float _hz;
    float _velocity;
    float _rate;
    float _gate;

private:
    float _leftGain;
    float _rightGain;
    long long _age = 0;
};

namespace {

// Four detuned sawtooths, two a side, through a soft low-pass: a warm, wide chord tone.
class PadVoice final : public SongVoice {
public:
    PadVoice(const NoteEvent& e, int rate) : SongVoice(e, rate), _saws{SawOscillator(0.0f), SawOscillator(0.31f), SawOscillator(0.57f), SawOscillator(0.83f)}
    {
        _lowLeft.SetLowPass(1300.0f, 0.7f, rate);
        _lowRight.SetLowPass(1300.0f, 0.7f, rate);
    }

protected:
    void Sample(float t, float& left, float& right) override
    {
        const int rate = static_cast<int>(_rate);
        const float envelope = std::min(t / 0.35f, 1.0f) * Release(t, 1.0f) * _velocity * 0.045f;
        // The detuning is mirrored between the sides: at 440 Hz the left pair runs at about 438.0
        // and 440.7, the right at 442.0 and 439.3, so both beat about 2.8 times a second.
        const float l = _saws[0].Next(_hz * 0.9954f, rate) + _saws[1].Next(_hz * 1.0017f, rate);
        const float r = _saws[2].Next(_hz * 1.0046f, rate) + _saws[3].Next(_hz * 0.9983f, rate);
        left = _lowLeft.Process(l) * envelope;
        right = _lowRight.Process(r) * envelope;
    }
    float tail() const override { return 1.0f; }

private:
    SawOscillator _saws[4];
    Biquad _lowLeft;
    Biquad _lowRight;
};

// An electric-piano tone: a sine modulated by itself, bright at the strike and mellow after.
class KeysVoice final : public SongVoice {
public:
    using SongVoice::SongVoice;

protected:
    void Sample(float t, float& left, float& right) override
    {
        const float index = 1.3f * Decay(t, 0.25f) + 0.12f;
        const float modulator = std::sin(TwoPi * _hz * t);
        const float value = std::sin(TwoPi * _hz * t + index * modulator) * Strike(t, 0.003f, 0.55f) * Release(t, 0.15f) * _velocity * 0.16f;
        left = value;
        right = value;
    }
    float tail() const override { return 0.15f; }
    bool sendsToEcho() const override { return true; }
};

// A round bass: a sine with its octave, plucked.
class BassVoice final : public SongVoice {
public:
    using SongVoice::SongVoice;

protected:
    void Sample(float t, float& left, float& right) override
    {
        const float body = std::min(t / 0.004f, 1.0f) * (0.7f + 0.3f * Decay(t, 0.12f)) * Release(t, 0.06f);
        const float value = (std::sin(TwoPi * _hz * t) + 0.3f * std::sin(TwoPi * 2.0f * _hz * t) + 0.08f * std::sin(TwoPi * 3.0f * _hz * t)) *
                            body * _velocity * 0.3f;
        left = value;
        right = value;
    }
    float tail() const override { return 0.06f; }
};

class KickVoice final : public SongVoice {
public:
    KickVoice(const NoteEvent& e, int rate, std::uint32_t seed) : SongVoice(e, rate), _noise(seed) {}

protected:
    void Sample(float t, float& left, float& right) override
    {
        // The pitch sweeps from 158 Hz towards 48 Hz, so the phase is summed frame by frame;
        // taking the sine of a changing frequency times t would bend the pitch wrongly.
        _phase += TwoPi * (48.0f + 110.0f * Decay(t, 0.035f)) / _rate;
        const float value = (std::sin(_phase) * Decay(t, 0.16f) + _noise.Next() * Decay(t, 0.002f) * 0.2f) * _velocity * 0.5f;
        left = value;
        right = value;
    }
    // There is no Release here: the drum decays by itself from its start, and after 0.6 s the body
    // is down to exp(-0.6 / 0.16), about 2 percent.
    float tail() const override { return 0.6f; }

private:
    Noise _noise;
    float _phase = 0.0f;
};

class SnareVoice final : public SongVoice {
public:
    SnareVoice(const NoteEvent& e, int rate, std::uint32_t seed) : SongVoice(e, rate), _noise(seed)
    {
        _band.SetBandPass(2000.0f, 0.7f, rate);
    }

protected:
    void Sample(float t, float& left, float& right) override
    {
        const float n = _noise.Next();
        const float value = (std::sin(TwoPi * 190.0f * t) * Decay(t, 0.05f) * 0.35f + (_band.Process(n) * 0.9f + n * 0.25f) * Decay(t, 0.11f)) *
                            _velocity * 0.3f;
        left = value;
        right = value;
    }
    float tail() const override { return 0.5f; }

private:
    Noise _noise;
    Biquad _band;
};

class HatVoice final : public SongVoice {
public:
    HatVoice(const NoteEvent& e, int rate, std::uint32_t seed, float decay)
        : SongVoice(e, rate), _noise(seed), _high(Biquad::HighPass(7000.0f, 0.7f, rate)), _decay(decay)
    {
    }

protected:
    void Sample(float t, float& left, float& right) override
    {
        const float value = _high.Process(_noise.Next()) * Decay(t, _decay) * _velocity * 0.12f;
        left = value;
        right = value;
    }
    // Six time constants, where the level is about 0.25 percent: 0.18 s for the closed hat and 1.2
    // s for the open one.
    float tail() const override { return _decay * 6.0f; }

private:
    Noise _noise;
    Biquad _high;
    float _decay;
};

// Only the drums take the seed, as only they hold a noise source. A new Instrument needs a case
// here, because RenderVoices calls the voices in its list without a null check.
std::unique_ptr<SongVoice> MakeVoice(const NoteEvent& e, int rate, std::uint32_t seed)
{
    switch (e.instrument) {
    case Instrument::Pad: return std::make_unique<PadVoice>(e, rate);
    case Instrument::Keys: return std::make_unique<KeysVoice>(e, rate);
    case Instrument::Bass: return std::make_unique<BassVoice>(e, rate);
    case Instrument::Kick: return std::make_unique<KickVoice>(e, rate, seed);
    case Instrument::Snare: return std::make_unique<SnareVoice>(e, rate, seed);
    case Instrument::ClosedHat: return std::make_unique<HatVoice>(e, rate, seed, 0.03f);
    case Instrument::OpenHat: return std::make_unique<HatVoice>(e, rate, seed, 0.2f);
    }
    return nullptr;
}

// The keys' echo: a dotted eighth, bouncing between the sides.
constexpr float EchoBeats = 0.75f;
constexpr float EchoFeedback = 0.35f;
constexpr float EchoWet = 0.35f;
constexpr float MasterGain = 0.6f;

} // namespace

SongRenderer::SongRenderer(Song song) : _song(std::move(song))
{
    const long long length = _song.lengthFrames();
    const long long warmUp = static_cast<long long>(WarmUpSeconds * static_cast<float>(_song.rate));
    _timeline = _song.events;
    for (const NoteEvent& e : _song.events) {
        // Only notes starting in the last 3 s get a copy, shifted one song length back. In a song
        // of 2457600 frames at 32000 Hz the window is 96000 frames, and a note at 2400000 is
        // copied to -57600.
        if (e.start >= length - warmUp) {
            NoteEvent before = e;
            before.start -= length;
            _timeline.push_back(before);
        }
    }
    // Advance walks the timeline with a single index and so needs it in order of start.
    std::stable_sort(_timeline.begin(), _timeline.end(), [](const NoteEvent& a, const NoteEvent& b) { return a.start < b.start; });
    _warmUpFrames = warmUp;
    _position = -warmUp;
    // At 100 BPM and 32000 Hz a beat is 19200 frames, so each line holds 14400 frames, or 0.45 s.
    // The length must not be 0, as Advance takes its index modulo it.
    const size_t echo = static_cast<size_t>(EchoBeats * static_cast<float>(_song.framesPerBeat()));
    _echoLeft.assign(echo, 0.0f);
    _echoRight.assign(echo, 0.0f);
}

SongRenderer::~SongRenderer() = default;

void SongRenderer::Render(float* interleaved, int frames)
{
    while (_position < 0) { // the warm-up, once
        const int step = static_cast<int>(std::min<long long>(-_position, 4096));
        Advance(step);
    }
    Advance(frames);
    for (int i = 0; i < frames; ++i) {
        interleaved[2 * i] = _left[static_cast<size_t>(i)] * MasterGain;
        interleaved[2 * i + 1] = _right[static_cast<size_t>(i)] * MasterGain;
    }
}

void SongRenderer::Advance(int frames)
{
    for (auto* buffer : {&_left, &_right, &_sendLeft, &_sendRight})
        buffer->assign(static_cast<size_t>(frames), 0.0f);
    int done = 0;
    while (done < frames) {
        // Up to the next note that falls due inside this block, or the next retiring point.
        const long long at = _position + done;
        // Stopping at the retiring point keeps voices from being dropped at a frame that depends
        // on the block size. The span is 0 when a note is due right here; the loop below then
        // starts it, so the next pass moves on.
        long long span = std::min<long long>(frames - done, NextRetirePoint(at) - at);
        if (_next < _timeline.size())
            span = std::clamp<long long>(_timeline[_next].start - at, 0, span);
        RenderVoices(done, static_cast<int>(span));
        done += static_cast<int>(span);
        const long long end = _position + done;
        // NextRetirePoint(end - 1) equals end exactly when end is itself a retiring point. A block
        // that merely stops between points retires nothing.
        if (span > 0 && (end == NextRetirePoint(end - 1) || (_next < _timeline.size() && _timeline[_next].start == end)))
            RetireRungOutVoices();
        // A note due on the frame just after this block is started here too; its voice first
        // sounds in the next call.
        while (_next < _timeline.size() && _timeline[_next].start <= _position + done) {
            const NoteEvent& e = _timeline[_next];
            // A note and its copy before the start make the same noise, so the loop point is seamless.
            const long long length = _song.lengthFrames();
            // The double modulo brings negative starts into the song: -57600 and 2400000 both give
            // 2400000 in a song of 2457600 frames. The factor 7 leaves room for the seven
            // instruments, so different drums struck together get different seeds.
            const auto seed = static_cast<std::uint32_t>(((e.start % length + length) % length) * 7 + static_cast<long long>(e.instrument) + 1);
            _voices.push_back(MakeVoice(e, _song.rate, seed));
            ++_next;
        }
    }
    // The echo: each side's delayed sound comes back on the other.
    for (int i = 0; i < frames; ++i) {
        const float fromLeft = _echoLeft[_echoAt];
        const float fromRight = _echoRight[_echoAt];
        // The slot is read before it is overwritten, so the delay is exactly the line's length. A
        // sound sent left returns on the right at 0.35, then on the left at 0.35 * 0.35, about
        // 0.12, and so on.
        _echoLeft[_echoAt] = _sendLeft[static_cast<size_t>(i)] + fromRight * EchoFeedback;
        _echoRight[_echoAt] = _sendRight[static_cast<size_t>(i)] + fromLeft * EchoFeedback;
        _echoAt = (_echoAt + 1) % _echoLeft.size();
        _left[static_cast<size_t>(i)] += fromRight * EchoWet;
        _right[static_cast<size_t>(i)] += fromLeft * EchoWet;
    }
    _position += frames;
}

void SongRenderer::RenderVoices(int from, int frames)
{
    if (frames <= 0)
        return;
    for (const auto& voice : _voices)
        voice->Render(_left.data() + from, _right.data() + from, _sendLeft.data() + from, _sendRight.data() + from, frames);
}

void SongRenderer::RetireRungOutVoices()
{
    std::erase_if(_voices, [](const std::unique_ptr<SongVoice>& voice) { return voice->RungOut(); });
}

long long SongRenderer::NextRetirePoint(long long at) const
{
    // The warm-up's points count from its own start and stop at the song's first frame.
    if (at < 0) {
        // The remainder of a negative number is negative or 0 in C++, so the count is taken from
        // the warm-up's start. With a warm-up of 96000, frame -96000 gives -91904, while -1000
        // would give 2304 and is held to 0.
        const long long sinceStart = at + _warmUpFrames;
        return std::min<long long>(0, at + RetireEveryFrames - sinceStart % RetireEveryFrames);
    }
    // The result lies strictly after `at`: 5000 gives 8192, and so does 4096. Advance relies on
    // this to make progress.
    return at + RetireEveryFrames - at % RetireEveryFrames;
}

} // namespace Content::Audio
