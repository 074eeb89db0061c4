#pragma once
// The small toolbox the game's sounds are made with: a seeded noise source, filters,
// oscillators, envelopes, and the two ways a sound is made to loop without a click (periodic
// parts that fit the loop a whole number of times, noise crossfaded over the loop point, and
// events written around the loop).
#include <cmath>
#include <cstdint>
#include <vector>

namespace Content::Audio {

constexpr float TwoPi = 6.28318530718f;

// The rate every generated sound is made at: enough for hiss, half the memory of 64 kHz.
constexpr int SoundRate = 32000;

inline int Frames(float seconds, int rate = SoundRate) { return static_cast<int>(std::lround(seconds * static_cast<float>(rate))); }
inline float MidiToHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

// White noise in [-1, 1] of its own (never the game's generator), so a sound is the same every run.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : _state(seed * 2654435761u + 0x9E3779B9u) { Next(); }
    float Next();
    // Uniform in [low, high].
    float Range(float low, float high) { return low + (high - low) * (Next() * 0.5f + 0.5f); }

private:
    std::uint32_t _state;
};

// Second-order filter (the usual cookbook shapes), retunable while it runs.
class Biquad {
public:
    static Biquad LowPass(float hz, float q, int rate = SoundRate);
    static Biquad HighPass(float hz, float q, int rate = SoundRate);
    static Biquad BandPass(float hz, float q, int rate = SoundRate); // 0 dB at the centre
    void SetLowPass(float hz, float q, int rate = SoundRate);
    void SetBandPass(float hz, float q, int rate = SoundRate);
    float Process(float x)
    {
        const float y = _b0 * x + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
        _x2 = _x1;
        _x1 = x;
        _y2 = _y1;
        _y1 = y;
        return y;
    }

private:
    void Set(float b0, float b1, float b2, float a0, float a1, float a2);
    float _b0 = 1, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
    float _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

// A band-limited sawtooth (the edge smoothed with a polynomial step), for brass and pads.
class SawOscillator {
public:
    explicit SawOscillator(float startPhase = 0.0f) : _phase(startPhase) {}
    float Next(float hz, int rate = SoundRate);

private:
    float _phase;
};

// -- envelopes of time t in seconds
inline float Decay(float t, float seconds) { return t < 0.0f ? 0.0f : std::exp(-t / seconds); }
// Linear rise over attack, then exponential fall.
inline float Strike(float t, float attack, float decay)
{
    if (t < 0.0f)
        return 0.0f;
    return t < attack ? t / attack : std::exp(-(t - attack) / decay);
}
// Rises over attack, holds, falls to 0 over release ending at length.
float Swell(float t, float attack, float release, float length);

// -- whole buffers
// samples holds loopFrames + crossfade frames of a noisy sound; the tail is crossfaded into the
// head (equal power) and cut, so the result loops seamlessly.
void CrossfadeLoop(std::vector<float>& samples, int loopFrames);
// Adds event (starting at frame `at`) into a loop buffer, wrapping what runs past its end.
void AddWrapped(std::vector<float>& loop, const std::vector<float>& event, int at, float gain = 1.0f);
// Scales so the loudest sample is `peak`.
void Normalize(std::vector<float>& samples, float peak);
// Short fades at both ends, so a one-shot starts and ends at rest.
void FadeEnds(std::vector<float>& samples, int fadeIn, int fadeOut);

} // namespace Content::Audio
