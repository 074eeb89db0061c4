/*
 * Supplies the sample-level building blocks for the generated sounds. Noise, filters and the
 * sawtooth are stepped one sample at a time and keep their state between calls, so each sounding
 * voice needs its own. The functions on whole buffers change them in place, once their samples
 * have been generated.
 */
#include "content/audio/Synth.h"

#include <algorithm>

namespace Content::Audio {

float Noise::Next()
{
    // The shifts never turn a non-zero state into 0, while a state of 0 would stay 0 and give -1
    // for good.
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    return static_cast<float>(_state) * (2.0f / 4294967295.0f) - 1.0f;
}

void Biquad::Set(float b0, float b1, float b2, float a0, float a1, float a2)
{
    // Dividing by a0 once here saves doing it in Process. The past samples are left alone, so a
    // filter can be retuned mid-sound.
    _b0 = b0 / a0;
    _b1 = b1 / a0;
    _b2 = b2 / a0;
    _a1 = a1 / a0;
    _a2 = a2 / a0;
}

void Biquad::SetLowPass(float hz, float q, int rate)
{
    const float w = TwoPi * std::min(hz, 0.45f * static_cast<float>(rate)) / static_cast<float>(rate);
    const float alpha = std::sin(w) / (2.0f * q);
    const float c = std::cos(w);
    Set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::SetBandPass(float hz, float q, int rate)
{
    const float w = TwoPi * std::min(hz, 0.45f * static_cast<float>(rate)) / static_cast<float>(rate);
    const float alpha = std::sin(w) / (2.0f * q);
    const float c = std::cos(w);
    Set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::LowPass(float hz, float q, int rate)
{
    Biquad f;
    f.SetLowPass(hz, q, rate);
    return f;
}

Biquad Biquad::HighPass(float hz, float q, int rate)
{
    Biquad f;
    const float w = TwoPi * std::min(hz, 0.45f * static_cast<float>(rate)) / static_cast<float>(rate);
    const float alpha = std::sin(w) / (2.0f * q);
    const float c = std::cos(w);
    f.Set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
    return f;
}

Biquad Biquad::BandPass(float hz, float q, int rate)
{
    Biquad f;
    f.SetBandPass(hz, q, rate);
    return f;
}

float SawOscillator::Next(float hz, int rate)
{
    const float dt = hz / static_cast<float>(rate);
    float value = 2.0f * _phase - 1.0f;
    // Smooths the jump at the wrap over one sample either side.
    if (_phase < dt) {
        // At phase 0 the raw value is -1 and the correction is -1 too, so the result is 0; just
        // before the wrap it also comes close to 0, so the edge passes through the middle.
        const float t = _phase / dt;
        value -= t + t - t * t - 1.0f;
    } else if (_phase > 1.0f - dt) {
        const float t = (_phase - 1.0f) / dt;
        value -= t * t + t + t + 1.0f;
    }
    _phase += dt;
    if (_phase >= 1.0f)
        _phase -= 1.0f;
    return value;
}

float Swell(float t, float attack, float release, float length)
{
    if (t < 0.0f || t >= length)
        return 0.0f;
    if (t < attack)
        return t / attack;
    if (t > length - release)
        return (length - t) / release;
    return 1.0f;
}

void CrossfadeLoop(std::vector<float>& samples, int loopFrames)
{
    const int fade = static_cast<int>(samples.size()) - loopFrames;
    for (int i = 0; i < fade; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(fade);
        const float in = std::sin(t * TwoPi * 0.25f);
        const float out = std::cos(t * TwoPi * 0.25f);
        // Frame 0 becomes almost wholly the frame that followed the loop's last one, so the jump
        // back continues the sound. The fade must not be longer than the loop.
        samples[static_cast<size_t>(i)] = samples[static_cast<size_t>(i)] * in + samples[static_cast<size_t>(loopFrames + i)] * out;
    }
    samples.resize(static_cast<size_t>(loopFrames));
}

void AddWrapped(std::vector<float>& loop, const std::vector<float>& event, int at, float gain)
{
    const size_t n = loop.size();
    // With a loop of 100 frames, an event of 10 at 95 adds to 95 to 99 and then 0 to 4. `at` must
    // not be negative, nor the loop empty.
    for (size_t i = 0; i < event.size(); ++i)
        loop[(static_cast<size_t>(at) + i) % n] += event[i] * gain;
}

void Normalize(std::vector<float>& samples, float peak)
{
    float loudest = 0.0f;
    for (float s : samples)
        loudest = std::max(loudest, std::fabs(s));
    // A silent or empty buffer has no peak to scale by and is left as it is.
    if (loudest <= 0.0f)
        return;
    const float scale = peak / loudest;
    for (float& s : samples)
        s *= scale;
}

void FadeEnds(std::vector<float>& samples, int fadeIn, int fadeOut)
{
    const int n = static_cast<int>(samples.size());
    // A buffer shorter than the fade gets only the first part of the ramp and never reaches full
    // level.
    for (int i = 0; i < std::min(fadeIn, n); ++i)
        samples[static_cast<size_t>(i)] *= static_cast<float>(i) / static_cast<float>(fadeIn);
    for (int i = 0; i < std::min(fadeOut, n); ++i)
        samples[static_cast<size_t>(n - 1 - i)] *= static_cast<float>(i) / static_cast<float>(fadeOut);
}

} // namespace Content::Audio
