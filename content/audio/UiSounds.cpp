/*
 * Synthesizes the interface's two sounds into buffers of fixed length. The click sums two decaying
 * sines and a tick of noise; the fanfare layers AddBrass notes by start time and adds a drum tone.
 * Both fade their ends before normalising, so the peak is measured on what remains.
 */
#include "content/audio/UiSounds.h"

#include "content/audio/Synth.h"

#include <algorithm>
#include <cmath>

namespace Content::Audio {
namespace {

constexpr float Rate = static_cast<float>(SoundRate);

// A brass note: a sawtooth whose brightness follows its loudness, with a late vibrato.
void AddBrass(std::vector<float>& out, float note, float start, float length, float gain)
{
    SawOscillator saw;
    SawOscillator second(0.37f);
    Biquad tone;
    const float hz = MidiToHz(note);
    const int from = Frames(start);
    const int frames = Frames(length + 0.15f);
    for (int i = 0; i < frames && from + i < static_cast<int>(out.size()); ++i) {
        const float t = static_cast<float>(i) / Rate;
        const float envelope = Swell(t, 0.04f, 0.12f, length + 0.15f) * (0.8f + 0.2f * Decay(t, 0.08f));
        // The vibrato is absent for 0.3 s and reaches its full 0.4 percent at 0.6 s. The fanfare's
        // short notes last 0.12 + 0.15 = 0.27 s, so only the held ones waver.
        const float vibrato = 1.0f + 0.004f * std::sin(TwoPi * 5.5f * t) * std::min(std::max(t - 0.3f, 0.0f) / 0.3f, 1.0f);
        tone.SetLowPass(500.0f + 3200.0f * envelope, 0.8f);
        // The second saw runs 0.3 percent sharp, so the pair beats slowly, about 1.2 times a
        // second at 392 Hz, and sounds like more than one player.
        const float raw = saw.Next(hz * vibrato) + 0.5f * second.Next(hz * vibrato * 1.003f);
        out[static_cast<size_t>(from + i)] += tone.Process(raw) * envelope * gain;
    }
}

} // namespace

std::vector<float> ButtonClick()
{
    std::vector<float> out(static_cast<size_t>(Frames(0.06f)));
    Noise noise(7u);
    Biquad high = Biquad::HighPass(3000.0f, 0.7f);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / Rate;
        out[i] = std::sin(TwoPi * 1800.0f * t) * Decay(t, 0.012f) * 0.6f + std::sin(TwoPi * 420.0f * t) * Decay(t, 0.008f) * 0.5f +
                 high.Process(noise.Next()) * Decay(t, 0.0015f) * 0.5f;
    }
    FadeEnds(out, 8, Frames(0.01f));
    Normalize(out, 0.55f);
    return out;
}

std::vector<float> Fanfare()
{
    std::vector<float> out(static_cast<size_t>(Frames(2.4f)));
    // G4 C5 E5, then G5 held over a C major chord, and a timpani under it.
    AddBrass(out, 67.0f, 0.00f, 0.12f, 0.5f);
    AddBrass(out, 72.0f, 0.15f, 0.12f, 0.5f);
    AddBrass(out, 76.0f, 0.30f, 0.12f, 0.5f);
    AddBrass(out, 79.0f, 0.45f, 1.5f, 0.55f);
    for (float note : {60.0f, 64.0f, 67.0f, 72.0f})
        AddBrass(out, note, 0.45f, 1.5f, 0.22f);
    for (size_t i = static_cast<size_t>(Frames(0.45f)); i < out.size(); ++i) {
        // Counted from the drum's own start, so its strike falls together with the held chord at
        // 0.45 s.
        const float t = static_cast<float>(i) / Rate - 0.45f;
        out[i] += std::sin(TwoPi * 98.0f * t * (1.0f + 0.05f * Decay(t, 0.05f))) * Strike(t, 0.003f, 0.45f) * 0.5f;
    }
    FadeEnds(out, 16, Frames(0.05f));
    Normalize(out, 0.8f);
    return out;
}

} // namespace Content::Audio
