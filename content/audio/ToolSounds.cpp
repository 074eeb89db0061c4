/*
 * Synthesizes the tools' sounds as float sample buffers by adding up filtered noise, sine pings
 * and harmonic tones. A loop starts as a noise bed from NoiseLoop; tones, gain waves and scattered
 * pings go on afterwards, so their periodic parts have to fit a whole number of cycles into the
 * loop. A one-shot allocates its full length first, mixes its layers into it and leaves through
 * OneShot, which fades the ends and sets the peak. Filters, phases and noise generators are local
 * to each call, so no state passes from one sound to the next.
 */
#include "content/audio/ToolSounds.h"

#include "content/audio/Synth.h"

#include <algorithm>
#include <cmath>

namespace Content::Audio {
namespace {

constexpr float Rate = static_cast<float>(SoundRate);

float Seconds(int frame) { return static_cast<float>(frame) / Rate; }

// Noise shaped by filters, looped by crossfade. The filters run over the crossfade too.
template <typename Shape>
std::vector<float> NoiseLoop(float seconds, std::uint32_t seed, Shape&& shape)
{
    // shape runs once per sample in time order, because the filters it captures keep state between
    // calls. For a 2 s loop it runs over 0.1 + 2 + 0.25 s of noise.
    const int loop = Frames(seconds);
    const int fade = Frames(0.25f);
    Noise noise(seed);
    // A lead-in lets the filters settle before the first kept sample.
    const int settle = Frames(0.1f);
    for (int i = 0; i < settle; ++i)
        shape(noise.Next());
    // Noise has no period, so its end would not meet its start. The extra quarter second past the
    // loop gives CrossfadeLoop something to blend over the seam.
    std::vector<float> out(static_cast<size_t>(loop + fade));
    for (auto& s : out)
        s = shape(noise.Next());
    CrossfadeLoop(out, loop);
    return out;
}

// Harmonics of f0 with amplitudes 1/n^tilt: a periodic motor tone, whole cycles per loop.
float MotorTone(float t, float f0, int harmonics, float tilt)
{
    // The sum is not normalised; callers scale it down. It closes a loop only if f0 times the
    // loop's seconds is a whole number: 118 Hz over 2 s makes 236 cycles, and harmonic n makes n
    // times as many.
    float value = 0.0f;
    for (int n = 1; n <= harmonics; ++n)
        value += std::sin(TwoPi * f0 * static_cast<float>(n) * t) / std::pow(static_cast<float>(n), tilt);
    return value;
}

// A short decaying ping at hz (a droplet, a shard, a bubble that rises by `glide`).
std::vector<float> Ping(float hz, float decay, float glide = 0.0f, float seconds = -1.0f)
{
    const int n = Frames(seconds > 0.0f ? seconds : decay * 6.0f);
    std::vector<float> out(static_cast<size_t>(n));
    float phase = 0.0f;
    for (int i = 0; i < n; ++i) {
        const float t = Seconds(i);
        // The phase is summed step by step, so the pitch can move without a jump in the wave. Over
        // six decays the frequency climbs linearly from hz to hz * (1 + glide): 1000 Hz with a
        // glide of 0.5 reaches 1500 Hz.
        phase += TwoPi * hz * (1.0f + glide * t / (decay * 6.0f)) / Rate;
        out[static_cast<size_t>(i)] = std::sin(phase) * Strike(t, 0.001f, decay);
    }
    return out;
}

// Short pings scattered over a loop (bubbles, droplets, bristles), wrapped around its end; each
// one's loudness is a random share of gainAt(where it falls).
struct Scatter {
    // Callers fill this struct by position in brace lists, and the fields after count are all
    // floats, so a changed order would still compile and quietly alter the sounds.
    int count;
    float lowHz, highHz;
    float minDecay, maxDecay;
    float glide;
    float minGain, maxGain;
};
template <typename GainAt>
void AddScattered(std::vector<float>& loop, std::uint32_t seed, const Scatter& s, GainAt&& gainAt)
{
    Noise random(seed);
    for (int k = 0; k < s.count; ++k) {
        // The loop must hold at least one sample: its size is unsigned, so size() - 1 on an empty
        // one would wrap to a huge number.
        const int at = static_cast<int>(random.Range(0.0f, static_cast<float>(loop.size() - 1)));
        const float hz = random.Range(s.lowHz, s.highHz);
        const float decay = random.Range(s.minDecay, s.maxDecay);
        AddWrapped(loop, Ping(hz, decay, s.glide), at, random.Range(s.minGain, s.maxGain) * gainAt(at));
    }
}
void AddScattered(std::vector<float>& loop, std::uint32_t seed, const Scatter& s)
{
    AddScattered(loop, seed, s, [](int) { return 1.0f; });
}

// A burst of filtered noise with a strike envelope.
std::vector<float> Burst(std::uint32_t seed, float seconds, float attack, float decay, Biquad filter)
{
    Noise noise(seed);
    std::vector<float> out(static_cast<size_t>(Frames(seconds)));
    // The envelope multiplies after the filter, so the filter cannot smear the sharp attack. The
    // filter came in by value, so its state ends with this burst.
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = filter.Process(noise.Next()) * Strike(Seconds(static_cast<int>(i)), attack, decay);
    return out;
}

// Mixes part in from frame `at` and drops what runs past the end, where AddWrapped would carry on
// from the start. The buffer never grows, so callers give it its full length beforehand.
void Add(std::vector<float>& into, const std::vector<float>& part, int at, float gain)
{
    for (size_t i = 0; i < part.size() && static_cast<size_t>(at) + i < into.size(); ++i)
        into[static_cast<size_t>(at) + i] += part[i] * gain;
}

// The fades come before Normalize, so the peak is measured on the sound that remains after them.
std::vector<float> OneShot(std::vector<float> samples, float peak)
{
    FadeEnds(samples, 16, Frames(0.01f));
    Normalize(samples, peak);
    return samples;
}

} // namespace

// -- loops ------------------------------------------------------------------------------------

std::vector<float> VacuumHum(int variant)
{
    const float seconds = 2.0f;
    const float f0 = variant == 0 ? 118.0f : 131.0f; // whole cycles in two seconds
    Biquad body = Biquad::BandPass(variant == 0 ? 900.0f : 1100.0f, 0.6f);
    Biquad rumble = Biquad::LowPass(250.0f, 0.7f);
    std::vector<float> out = NoiseLoop(seconds, 11u + static_cast<std::uint32_t>(variant), [&](float n) {
        return body.Process(n) * 0.55f + rumble.Process(n) * 0.35f;
    });
    // Tones go in after the crossfade because they already repeat with the loop: for 118 Hz the
    // whine at 15 * 118 = 1770 Hz makes 3540 cycles in 2 s, and its 0.5 Hz waver exactly one.
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(static_cast<int>(i));
        const float motor = MotorTone(t, f0, 10, 1.2f) * 0.16f;
        // The fan's whine wavers once a loop.
        const float whine = std::sin(TwoPi * f0 * 15.0f * t + 0.8f * std::sin(TwoPi * 0.5f * t)) * 0.05f;
        out[i] += motor + whine;
    }
    Normalize(out, 0.7f);
    return out;
}

std::vector<float> SprayHiss(int variant)
{
    Biquad high = Biquad::HighPass(3500.0f, 0.7f);
    Biquad air = Biquad::BandPass(variant == 0 ? 7000.0f : 8500.0f, 1.2f);
    std::vector<float> out = NoiseLoop(1.5f, 21u + static_cast<std::uint32_t>(variant), [&](float n) {
        const float h = high.Process(n);
        // The band-pass is fed the high-passed noise rather than the raw one, so the lows removed
        // above cannot come back through this second path.
        return h * 0.5f + air.Process(h) * 0.8f;
    });
    for (size_t i = 0; i < out.size(); ++i) // a nozzle's flutter: 18 cycles a loop
        out[i] *= 0.85f + 0.15f * std::sin(TwoPi * 12.0f * Seconds(static_cast<int>(i)));
    Normalize(out, 0.6f);
    return out;
}

std::vector<float> PolisherWhine(int variant)
{
    const float seconds = 2.0f;
    const float f0 = variant == 0 ? 95.0f : 110.0f;
    Biquad pad = Biquad::LowPass(700.0f, 0.7f);
    std::vector<float> out = NoiseLoop(seconds, 31u + static_cast<std::uint32_t>(variant), [&](float n) { return pad.Process(n); });
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(static_cast<int>(i));
        const float orbit = 0.7f + 0.3f * std::sin(TwoPi * 3.0f * t); // the pad's orbit rubs in and out
        const float whine = std::sin(TwoPi * f0 * 8.0f * t + 0.6f * std::sin(TwoPi * 0.5f * t));
        // Twice the whine's frequency and twice its waver depth keep this at double the whine's
        // phase, so the two slide together as a tone and its octave.
        const float overtone = std::sin(TwoPi * f0 * 16.0f * t + 1.2f * std::sin(TwoPi * 0.5f * t));
        out[i] = out[i] * 0.6f * orbit + MotorTone(t, f0, 6, 1.0f) * 0.18f + whine * 0.22f + overtone * 0.07f;
    }
    Normalize(out, 0.65f);
    return out;
}

std::vector<float> ScrubberStrokes(int variant)
{
    const float seconds = 2.0f;
    const float strokes = variant == 0 ? 4.0f : 5.0f; // per second, whole strokes a loop
    Biquad band = Biquad::BandPass(variant == 0 ? 1800.0f : 1500.0f, 0.8f);
    std::vector<float> out = NoiseLoop(seconds, 41u + static_cast<std::uint32_t>(variant), [&](float n) { return band.Process(n); });
    // Squaring a sine gives two humps per cycle, hence the 0.5: four strokes a second come from a
    // 2 Hz sine. The result stays within 0 and 1, so it can serve as a gain for both the noise and
    // the clicks.
    const auto strokeAt = [&](int frame) {
        const float stroke = std::sin(TwoPi * 0.5f * strokes * Seconds(frame));
        return stroke * stroke;
    };
    for (size_t i = 0; i < out.size(); ++i)
        out[i] *= 0.15f + strokeAt(static_cast<int>(i));
    // Bristles catching: clicks, thicker mid-stroke.
    AddScattered(out, 43u + static_cast<std::uint32_t>(variant), {90, 2500.0f, 5000.0f, 0.002f, 0.002f, 0.0f, 0.25f, 0.25f}, strokeAt);
    Normalize(out, 0.6f);
    return out;
}

std::vector<float> FoamGunFizz(int variant)
{
    const float seconds = 2.0f;
    Biquad air = Biquad::BandPass(variant == 0 ? 2500.0f : 2100.0f, 0.5f);
    Biquad whoosh = Biquad::LowPass(400.0f, 0.7f);
    std::vector<float> out = NoiseLoop(seconds, 51u + static_cast<std::uint32_t>(variant), [&](float n) {
        return air.Process(n) * 0.45f + whoosh.Process(n) * 0.5f;
    });
    // Bubbles popping in the foam.
    const int count = static_cast<int>(seconds * (variant == 0 ? 70.0f : 55.0f));
    // Density times loop length gives 140 bubbles for variant 0 and 110 otherwise. The fixed gain
    // range applies over the whole loop, as the foam has no strokes to follow.
    AddScattered(out, 53u + static_cast<std::uint32_t>(variant), {count, 900.0f, 3200.0f, 0.004f, 0.012f, 0.5f, 0.1f, 0.35f});
    Normalize(out, 0.6f);
    return out;
}

std::vector<float> WaterHoseStream(int variant)
{
    const float seconds = 2.0f;
    Biquad stream = Biquad::LowPass(variant == 0 ? 2600.0f : 3200.0f, 0.6f);
    Biquad body = Biquad::BandPass(600.0f, 0.9f);
    Noise gurgleNoise(61u + static_cast<std::uint32_t>(variant));
    Biquad gurgle = Biquad::LowPass(6.0f, 0.7f);
    std::vector<float> out = NoiseLoop(seconds, 63u + static_cast<std::uint32_t>(variant), [&](float n) {
        // Noise kept below 6 Hz is very weak, so the factor 6 lifts it into a noticeable sway
        // around 1. The sway is random and would not meet itself at the loop's end; computed
        // inside the shape, it is covered by the crossfade too.
        const float wobble = 1.0f + 6.0f * gurgle.Process(gurgleNoise.Next());
        return (stream.Process(n) * 0.6f + body.Process(n) * 0.5f) * wobble;
    });
    // Water splashing back: bubbles that rise in pitch.
    AddScattered(out, 65u + static_cast<std::uint32_t>(variant),
                 {static_cast<int>(seconds * 45.0f), 700.0f, 2400.0f, 0.006f, 0.02f, 0.8f, 0.1f, 0.3f});
    Normalize(out, 0.65f);
    return out;
}

std::vector<float> PressureWasherHiss(int variant)
{
    const float seconds = 2.0f;
    // The jet's pulse runs at half this rate, so both values have to stay whole over the loop when
    // halved: 25 and 29 Hz make 50 and 58 cycles in 2 s.
    const float pump = variant == 0 ? 50.0f : 58.0f;
    Biquad high = Biquad::HighPass(1500.0f, 0.7f);
    Biquad jet = Biquad::BandPass(variant == 0 ? 5000.0f : 4200.0f, 0.9f);
    std::vector<float> out = NoiseLoop(seconds, 71u + static_cast<std::uint32_t>(variant), [&](float n) {
        const float h = high.Process(n);
        return h * 0.55f + jet.Process(h) * 0.9f;
    });
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(static_cast<int>(i));
        const float pulse = 0.88f + 0.12f * std::sin(TwoPi * pump * 0.5f * t); // the pump's strokes in the jet
        out[i] = out[i] * pulse + MotorTone(t, pump, 14, 0.8f) * 0.06f;
    }
    Normalize(out, 0.7f);
    return out;
}

std::vector<float> BrushStrokes(int variant)
{
    const float seconds = 1.6f;
    const float strokes = variant == 0 ? 2.5f : 3.75f; // per second: 4 or 6 a loop
    Biquad high = Biquad::HighPass(2500.0f, 0.7f);
    Biquad bristle = Biquad::BandPass(variant == 0 ? 5000.0f : 4200.0f, 1.0f);
    std::vector<float> out = NoiseLoop(seconds, 81u + static_cast<std::uint32_t>(variant), [&](float n) {
        return bristle.Process(high.Process(n));
    });
    const auto strokeAt = [&](float t) {
        // Each stroke is half a sine over its first 70 percent, then silence. In variant 0, t =
        // 0.14 s gives phase 0.35, the middle of the push, where the gain is 1; from phase 0.7 on
        // it is 0, which also mutes clicks starting there.
        const float phase = std::fmod(t * strokes, 1.0f);
        return phase < 0.7f ? std::sin(phase / 0.7f * TwoPi * 0.5f) : 0.0f; // a push, then lifted
    };
    for (size_t i = 0; i < out.size(); ++i)
        out[i] *= 0.08f + strokeAt(Seconds(static_cast<int>(i)));
    AddScattered(out, 83u + static_cast<std::uint32_t>(variant), {160, 3000.0f, 7000.0f, 0.0015f, 0.0015f, 0.0f, 0.3f, 0.3f},
                 [&](int frame) { return strokeAt(Seconds(frame)); });
    Normalize(out, 0.6f);
    return out;
}

// -- one-shots --------------------------------------------------------------------------------

std::vector<float> SuctionPop(int variant)
{
    const float pitch = variant == 0 ? 1.0f : 1.25f;
    std::vector<float> out(static_cast<size_t>(Frames(0.35f)));
    float phase = 0.0f;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(static_cast<int>(i));
        const float hz = (90.0f + 210.0f * Decay(t, 0.02f)) * pitch; // a thup that drops
        // Summing the phase keeps the wave continuous while the pitch falls towards 90 Hz, or
        // 112.5 Hz with the higher pitch factor.
        phase += TwoPi * hz / Rate;
        out[i] = std::sin(phase) * Strike(t, 0.002f, 0.05f) * 0.8f;
    }
    // The slurp: noise whose band climbs as the bit goes up the hose.
    Noise noise(91u + static_cast<std::uint32_t>(variant));
    Biquad band;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(static_cast<int>(i));
        // Retuned for every sample on one filter, so its state carries through the sweep: 800 Hz
        // up to 3200 Hz over the first 0.15 s, then held, all scaled by pitch.
        band.SetBandPass((800.0f + 2400.0f * std::min(t / 0.15f, 1.0f)) * pitch, 2.0f);
        out[i] += band.Process(noise.Next()) * Strike(t - 0.01f, 0.012f, 0.07f) * 1.4f;
    }
    return OneShot(std::move(out), 0.8f);
}

std::vector<float> PlasticClick(int variant)
{
    std::vector<float> out(static_cast<size_t>(Frames(0.5f)));
    // One click is a bright tick, a ringing band of noise at tone and a body ping at a tenth of
    // it, 180 Hz for 1800. It uses seed and seed + 1, so calls step their seeds by two to keep
    // every burst's noise different.
    const auto click = [&](int at, float tone, float gain, std::uint32_t seed) {
        Add(out, Burst(seed, 0.01f, 0.0005f, 0.0015f, Biquad::HighPass(2000.0f, 0.7f)), at, gain);
        Add(out, Burst(seed + 1, 0.2f, 0.0005f, 0.025f, Biquad::BandPass(tone, 8.0f)), at, gain * 2.5f);
        Add(out, Ping(tone * 0.1f, 0.04f), at, gain * 0.6f);
    };
    if (variant == 0) {
        click(0, 1800.0f, 1.0f, 101);
        click(Frames(0.09f), 1500.0f, 0.7f, 103);
    } else {
        click(0, 2200.0f, 1.0f, 105);
        // Three ever softer taps, at 50, 85 and 120 ms with gains 0.3, 0.15 and 0.1.
        for (int k = 0; k < 3; ++k) // a part settling in its seat
            click(Frames(0.05f + 0.035f * static_cast<float>(k)), 2600.0f, 0.3f / static_cast<float>(k + 1), 107u + 2u * static_cast<std::uint32_t>(k));
    }
    return OneShot(std::move(out), 0.8f);
}

std::vector<float> SprayBurst(int variant)
{
    const float length = variant == 0 ? 0.45f : 0.3f;
    Noise noise(111u + static_cast<std::uint32_t>(variant));
    Biquad high = Biquad::HighPass(4000.0f, 0.7f);
    Biquad air = Biquad::BandPass(variant == 0 ? 8000.0f : 7000.0f, 1.0f);
    std::vector<float> out(static_cast<size_t>(Frames(length + 0.1f)));
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(static_cast<int>(i));
        const float h = high.Process(noise.Next());
        out[i] = (h * 0.5f + air.Process(h)) * Swell(t, 0.008f, 0.12f, length);
    }
    return OneShot(std::move(out), 0.7f);
}

std::vector<float> ClothWipe(int variant)
{
    Noise noise(121u + static_cast<std::uint32_t>(variant));
    Biquad band;
    std::vector<float> out(static_cast<size_t>(Frames(0.8f)));
    const int wipes = variant == 0 ? 1 : 2;
    const float wipeLength = 0.7f / static_cast<float>(wipes);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(static_cast<int>(i));
        const float local = std::fmod(t, wipeLength) / wipeLength;
        // local restarts with each wipe, and the sine is 0 there, so the band's jump from 2200
        // back to 800 Hz falls in silence. The 0.7 s limit stops another wipe from starting in the
        // buffer's last 0.1 s. The sine must not go negative, since a fractional power of a
        // negative number is NaN.
        const float envelope = t < 0.7f ? std::pow(std::sin(local * TwoPi * 0.5f), 1.5f) : 0.0f;
        band.SetBandPass(800.0f + 1400.0f * local, 0.9f); // the cloth speeds up across the glass
        out[i] = band.Process(noise.Next()) * envelope;
    }
    return OneShot(std::move(out), 0.6f);
}

std::vector<float> TrashRustle(int variant)
{
    Noise rustle(131u + static_cast<std::uint32_t>(variant));
    std::vector<float> out(static_cast<size_t>(Frames(0.5f)));
    // Crinkles: dense tiny bursts of bright noise, louder early on.
    for (int k = 0; k < 70; ++k) {
        // The power crowds the crinkles towards the start: a draw of 0.5 lands at about 0.12 s
        // instead of 0.175 s.
        const float t = std::pow(rustle.Range(0.0f, 1.0f), 1.6f) * 0.35f;
        Add(out, Burst(137u + static_cast<std::uint32_t>(k), 0.006f, 0.0003f, 0.0012f, Biquad::HighPass(rustle.Range(2500.0f, 6000.0f), 0.8f)),
            Frames(t), rustle.Range(0.3f, 1.0f) * (1.0f - t * 1.5f));
    }
    // Lifted into the bag: a soft low thump.
    Add(out, Burst(139u, 0.2f, 0.005f, 0.05f, Biquad::LowPass(300.0f, 0.7f)), Frames(0.02f), 1.6f);
    if (variant == 1) { // a can among the rubbish
        // The two pings start together at a ratio of about 1.61, not a whole number, so they ring
        // like metal rather than blend into one note.
        Add(out, Ping(2300.0f, 0.08f), Frames(0.05f), 0.35f);
        Add(out, Ping(3710.0f, 0.05f), Frames(0.05f), 0.2f);
    }
    return OneShot(std::move(out), 0.75f);
}

std::vector<float> WindowBreak(int variant)
{
    Noise random(141u + static_cast<std::uint32_t>(variant));
    std::vector<float> out(static_cast<size_t>(Frames(1.6f)));
    // The hammer's thud and the crack.
    Add(out, Ping(variant == 0 ? 90.0f : 75.0f, 0.08f), 0, 0.9f);
    Add(out, Burst(143u, 0.08f, 0.0005f, 0.02f, Biquad::LowPass(1200.0f, 0.7f)), 0, 1.2f);
    Add(out, Burst(145u, 0.02f, 0.0002f, 0.003f, Biquad::HighPass(1000.0f, 0.7f)), Frames(0.003f), 1.5f);
    // The pane falling apart: a bright noise wash...
    Add(out, Burst(147u, 0.9f, 0.002f, 0.25f, Biquad::HighPass(3000.0f, 0.7f)), Frames(0.005f), 0.9f);
    // ...and shards ringing, dense at first, then the odd one landing late.
    const int shards = variant == 0 ? 70 : 55;
    for (int k = 0; k < shards; ++k) {
        // The power of 2.5 packs most shards early: a draw of 0.5 gives about 0.24 s, while 1
        // gives 1.31 s. The gain below shrinks with t, down to about 0.4 of its draw for the
        // latest.
        const float t = 0.01f + std::pow(random.Range(0.0f, 1.0f), 2.5f) * 1.3f;
        const float hz = random.Range(2500.0f, 9000.0f);
        const float decay = random.Range(0.02f, 0.1f);
        const float gain = random.Range(0.15f, 0.5f) * (1.0f - 0.6f * t / 1.3f);
        Add(out, Ping(hz, decay), Frames(t), gain);
        Add(out, Ping(hz * 1.47f, decay * 0.7f), Frames(t), gain * 0.5f);
    }
    // A late shard can outlast the buffer: one at 1.31 s with a decay of 0.1 s would ring until
    // 1.91 s. Add cuts it at 1.6 s, and the fade in OneShot keeps that cut from clicking.
    return OneShot(std::move(out), 0.85f);
}

std::vector<float> JobDoneChime(int variant)
{
    // Bar-chime partials.
    const auto bell = [](float hz, float seconds) {
        // The three tables run in parallel, one column per partial, and the loop below counts on
        // four. Higher partials are quieter and die sooner, so the strike is bright and the tail
        // nearly pure.
        static constexpr float ratios[] = {1.0f, 2.0f, 2.76f, 5.4f};
        static constexpr float gains[] = {1.0f, 0.5f, 0.3f, 0.15f};
        static constexpr float decays[] = {0.6f, 0.4f, 0.25f, 0.15f};
        std::vector<float> out(static_cast<size_t>(Frames(seconds)));
        for (size_t i = 0; i < out.size(); ++i) {
            const float t = Seconds(static_cast<int>(i));
            // Faded out over its last 80 ms: a note cut while it still rings ticks.
            const float fade = std::min(1.0f, (seconds - t) / 0.08f);
            for (int p = 0; p < 4; ++p)
                out[i] += std::sin(TwoPi * hz * ratios[p] * t) * gains[p] * Strike(t, 0.002f, decays[p]) * fade;
        }
        return out;
    };
    // Long enough for the last note, which starts at 0.3 s and lasts 1.6 s.
    std::vector<float> out(static_cast<size_t>(Frames(2.0f)));
    const float notes0[] = {84.0f, 88.0f, 91.0f, 96.0f}; // C6 E6 G6 C7
    const float notes1[] = {79.0f, 84.0f, 88.0f, 91.0f}; // G5 C6 E6 G6
    const float* notes = variant == 0 ? notes0 : notes1;
    const float times[] = {0.0f, 0.09f, 0.18f, 0.3f};
    for (int k = 0; k < 4; ++k)
        Add(out, bell(MidiToHz(notes[k]), 1.6f), Frames(times[k]), k == 3 ? 0.9f : 0.6f);
    return OneShot(std::move(out), 0.7f);
}

} // namespace Content::Audio
