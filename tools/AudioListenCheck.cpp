// Listen check for the generated sounds: renders a few seconds of every tool-sound category
// (through the sound pack and the engine's mixer, as the game plays them), the interface
// sounds and the music to WAV files, prints each one's levels (peak, loudness, clipped and
// silent shares, the jump at a loop's seam, energy per octave) and draws their waveforms into
// one picture, a row each, in the order printed.
//
//     audio_listen_check OUTPUT_FOLDER
#include "content/ContentCatalogue.h"
#include "content/audio/MusicTracks.h"
#include "content/audio/SoundLibrary.h"
#include "content/audio/Synth.h"
#include "detailing/tools/sfx/ToolsSFXPackSO.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/WavCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/File.h"
#include "engine/render/ImageCodec.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Content::Audio;

// The rate of what comes out of the mixer. Samples read straight from a music track keep the
// track's own rate instead.
constexpr int OutputRate = 48000;

// One row of the printout, one WAV file and one strip of the picture. The rate travels with the
// samples because lengths, windows and filters in Report depend on it; loop stays empty where
// there is no seam to measure.
struct Rendered {
    Rendered(std::string name, std::vector<float> stereo, int rate = OutputRate) : name(std::move(name)), stereo(std::move(stereo)), rate(rate) {}

    std::string name;
    std::vector<float> stereo; // interleaved
    int rate;
    std::vector<float> loop;   // a looping clip itself (its first channel), to measure its seam
};

// Full scale 1.0 gives 0 dB, 0.5 about -6 and 0.001 gives -60. Zero has no logarithm, so silence
// gets a number far below any real level that still compares and prints normally.
float Db(float value) { return value > 0.0f ? 20.0f * std::log10(value) : -999.0f; }

// Plays clips one after another through an AudioSource on a null device that keeps the mix.
std::vector<float> PlayThroughMixer(const std::vector<std::shared_ptr<Engine::AudioClip>>& clips, bool loop, float secondsEach)
{
    // A world of its own for each call, so the capture starts empty and holds nothing of the sound
    // before.
    Engine::World world;
    world.CreateScene("Listen").Start();
    auto device = std::make_unique<Engine::NullAudioDevice>(OutputRate);
    // Taken before the device is moved into the audio system: moving the pointer leaves the object
    // where it is, so the reference still works afterwards.
    Engine::NullAudioDevice& capture = *device;
    capture.SetCapture(true);
    world.EmplaceSystem<Engine::AudioSystem>(world, std::move(device));
    auto* source = Engine::GameObject::Create("Listener check")->AddComponent<Engine::AudioSource>();
    // Playback starts with the Play calls below and not with the creation of the source, which has
    // no clip yet.
    source->SetPlayOnAwake(false);
    for (const auto& clip : clips) {
        source->SetClip(clip);
        source->SetLoop(loop);
        source->Play();
        // A loop would not end by itself, so it gets a fixed time; a one-shot of 0.5 s gets 0.8 s,
        // which leaves a short gap before the next clip.
        world.StepSeconds(loop ? secondsEach : clip->length() + 0.3);
        source->Stop();
    }
    return capture.captured();
}

// Picks one channel out of the interleaved data: in a stereo clip, frame 3 of channel 0 is all[6].
// A channel the clip does not have falls back to its last one, so asking a mono clip for channel 1
// reads channel 0.
std::vector<float> ClipSamples(Engine::AudioClip& clip, int channel)
{
    std::vector<float> all(static_cast<size_t>(clip.samples() * clip.channels()));
    clip.GetData(all, 0);
    std::vector<float> one(static_cast<size_t>(clip.samples()));
    for (size_t i = 0; i < one.size(); ++i)
        one[i] = all[i * static_cast<size_t>(clip.channels()) + static_cast<size_t>(std::min(channel, clip.channels() - 1))];
    return one;
}

// Peak, loudness and clipping are taken over both channels together, the octaves from the left
// one. The samples must be interleaved stereo, whatever the sound's source was.
void Report(const Rendered& r)
{
    const size_t frames = r.stereo.size() / 2;
    float peak = 0.0f;
    double sum = 0.0;
    size_t clipped = 0;
    for (float s : r.stereo) {
        peak = std::max(peak, std::fabs(s));
        // Summed in double, because a long track adds millions of small squares that a float total
        // would start to swallow.
        sum += static_cast<double>(s) * s;
        // Counts samples and not frames: a moment clipped on both sides counts twice.
        if (std::fabs(s) >= 0.999f)
            ++clipped;
    }
    // The divisor is at least 1, so an empty sound gives 0 and not a division by zero.
    const float rms = static_cast<float>(std::sqrt(sum / std::max<size_t>(r.stereo.size(), 1)));
    // Silent share: 10 ms windows quieter than -60 dBFS.
    const size_t window = static_cast<size_t>(r.rate / 100);
    size_t windows = 0, silent = 0;
    // A last piece shorter than a window is left out: 1000 frames at 48000 Hz make two windows of
    // 480, and the other 40 are not judged.
    for (size_t at = 0; at + window <= frames; at += window, ++windows) {
        float loudest = 0.0f;
        for (size_t i = at; i < at + window; ++i)
            loudest = std::max({loudest, std::fabs(r.stereo[2 * i]), std::fabs(r.stereo[2 * i + 1])});
        if (Db(loudest) < -60.0f)
            ++silent;
    }
    // Octave bands of the left channel (share of the total energy, in %).
    static constexpr float centres[] = {63, 125, 250, 500, 1000, 2000, 4000, 8000, 16000};
    std::string bands;
    std::vector<double> energy;
    double total = 0.0;
    for (float hz : centres) {
        // A fresh filter for each band, so no state carries over. The centre is held below half
        // the sample rate, where a digital filter has to stay: at 22050 Hz the 16000 band moves
        // down to 9922.5.
        Biquad band = Biquad::BandPass(std::min(hz, 0.45f * static_cast<float>(r.rate)), 1.4f, r.rate);
        double e = 0.0;
        for (size_t i = 0; i < frames; ++i) {
            const float y = band.Process(r.stereo[2 * i]);
            e += static_cast<double>(y) * y;
        }
        // Kept until the loop ends, because a share needs the total of the bands, which is known
        // only then.
        energy.push_back(e);
        total += e;
    }
    for (size_t b = 0; b < energy.size(); ++b) {
        char cell[16];
        std::snprintf(cell, sizeof cell, "%3.0f", total > 0 ? 100.0 * energy[b] / total : 0.0);
        bands += cell;
    }
    // The step from a loop's last sample to its first, against the largest 1 % of its other steps.
    std::string seam = "     -";
    // Below this length the largest 1 % would be hardly a step at all; such sounds, and those
    // without a loop, print a dash.
    if (r.loop.size() > 100) {
        std::vector<float> steps;
        for (size_t i = 1; i < r.loop.size(); ++i)
            steps.push_back(std::fabs(r.loop[i] - r.loop[i - 1]));
        const auto high = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 99 / 100);
        // A full sort is not needed: this puts the right value at high and the larger ones behind
        // it. With 1000 steps that is index 990.
        std::nth_element(steps.begin(), high, steps.end());
        const float jump = std::fabs(r.loop.front() - r.loop.back());
        char cell[16];
        // About 1 or less means the seam is no steeper than the loop's own steep places; a jump of
        // 0.02 against 0.01 prints 2.00 and may be heard as a click. A flat loop gives 0.
        std::snprintf(cell, sizeof cell, "%6.2f", *high > 0.0f ? jump / *high : 0.0f);
        seam = cell;
    }
    std::printf("%-34s %6.2fs peak %6.1f dB  rms %6.1f dB  clipped %5zu  silent %5.1f%%  seam %s  octaves%s\n", r.name.c_str(),
                static_cast<double>(frames) / r.rate, Db(peak), Db(rms), clipped, windows ? 100.0 * silent / windows : 0.0,
                seam.c_str(), bands.c_str());
}

// One row per sound: the min/max of each column of samples, left channel.
Engine::Image Waveforms(const std::vector<Rendered>& all)
{
    constexpr int width = 1200, rowHeight = 70;
    Engine::Image image;
    image.Width = width;
    image.Height = rowHeight * static_cast<int>(all.size());
    // White and opaque throughout; put changes the three colours and leaves the alpha at 255.
    image.Rgba.assign(static_cast<size_t>(image.Width * image.Height * 4), 255);
    // Does not check its bounds, so callers must keep x below the width and y inside the picture.
    auto put = [&](int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        const size_t at = static_cast<size_t>((y * width + x) * 4);
        image.Rgba[at] = r;
        image.Rgba[at + 1] = g;
        image.Rgba[at + 2] = b;
    };
    for (size_t row = 0; row < all.size(); ++row) {
        const auto& s = all[row].stereo;
        const size_t frames = s.size() / 2;
        const int top = static_cast<int>(row) * rowHeight;
        const int mid = top + rowHeight / 2;
        for (int x = 0; x < width; ++x) {
            // The two grey lines go in first, so the waveform is drawn over the middle one; it
            // starts a pixel below the top one and leaves that visible.
            put(x, top, 180, 180, 180);
            put(x, mid, 220, 220, 220);
            // The frames are shared out over the columns: 192000 of them give 160 to each. A sound
            // with fewer frames than columns still reads one per column, and an empty one reads
            // none.
            const size_t from = frames * static_cast<size_t>(x) / width;
            const size_t to = std::max(from + 1, frames * static_cast<size_t>(x + 1) / width);
            // Starting both at 0 ties the bar to the middle line even where the samples all lie on
            // one side of it.
            float lo = 0.0f, hi = 0.0f;
            for (size_t i = from; i < to && i < frames; ++i) {
                lo = std::min(lo, s[2 * i]);
                hi = std::max(hi, s[2 * i]);
            }
            const int half = rowHeight / 2 - 2;
            const int y0 = mid - static_cast<int>(hi * static_cast<float>(half));
            const int y1 = mid - static_cast<int>(lo * static_cast<float>(half));
            // A sample beyond full scale would reach into the neighbouring row, so the bar is cut
            // at the edges of its own.
            for (int y = std::max(y0, top + 1); y <= std::min(y1, top + rowHeight - 1); ++y)
                put(x, y, 30, 90, 170);
        }
    }
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: audio_listen_check OUTPUT_FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    Engine::File::CreateDirectory(folder);

    Engine::World world;
    world.CreateScene("Content").Start();
    Engine::Assets& assets = Engine::Assets::Of(world);
    // The content has to be in the catalogue before the pack and the clips are loaded from it.
    Content::RegisterContent(assets.catalogue());
    std::vector<Rendered> all;

    // Each category as the pack has it: loops for four seconds a take, one-shots once each.
    const auto pack = Detailing::Tools::ToolsSFXPackSO::Load(assets);
    for (int c = 0; c < Detailing::Tools::ToolsSFXCategoryCount; ++c) {
        const auto category = static_cast<Detailing::Tools::ToolsSFXCategory>(c);
        const auto& clips = pack->AudioClips[category];
        // The pack's clips are matched to their recipes by name, and the first one decides for its
        // whole category. An empty category matches nothing and is played as one-shots, which
        // gives an empty sound.
        const auto recipe = std::find_if(SoundRecipes().begin(), SoundRecipes().end(),
                                         [&](const SoundRecipe& r) { return !clips.empty() && r.address == clips.front()->name(); });
        const bool loops = recipe != SoundRecipes().end() && recipe->loops;
        Rendered r("tools/" + Detailing::Tools::ToString(category), PlayThroughMixer(clips, loops, 4.0f));
        if (loops)
            r.loop = ClipSamples(*clips.front(), 0);
        all.push_back(std::move(r));
    }
    for (const char* address : {ButtonClickAddress, FanfareAddress}) {
        auto clip = assets.LoadAsync<Engine::AudioClip>(address).WaitForCompletion();
        // The time is not used for a one-shot, which is played for its own length.
        all.emplace_back(address, PlayThroughMixer({clip}, false, 0.0f));
    }
    // The music: its first 20 s through the mixer, and the seam (last 3 s, then the first 3 s).
    for (const std::string& address : MusicAddresses()) {
        auto track = assets.LoadAsync<Engine::AudioClip>(address).WaitForCompletion();
        std::printf("%s: %.1f s\n", address.c_str(), static_cast<double>(track->length()));
        all.emplace_back(address + " (start)", PlayThroughMixer({track}, true, 20.0f));
        // Two floats per frame: this part counts on stereo tracks of at least three seconds.
        std::vector<float> whole(static_cast<size_t>(track->samples() * 2));
        track->GetData(whole, 0);
        // Counted in floats, not frames: at 44100 Hz three seconds are 264600.
        const size_t three = static_cast<size_t>(3 * track->frequency() * 2);
        Rendered seam(address + " (seam)", {}, track->frequency());
        seam.stereo.assign(whole.end() - static_cast<std::ptrdiff_t>(three), whole.end());
        // With the start put behind the end, the join lies in the middle of the sound, where it
        // can be heard as in the game's loop.
        seam.stereo.insert(seam.stereo.end(), whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(three));
        seam.loop = ClipSamples(*track, 0);
        all.push_back(std::move(seam));
        // Added last because it moves the samples away, and the seam above is cut from them.
        all.emplace_back(address + " (whole)", std::move(whole), track->frequency());
    }

    std::printf("%-34s %7s %13s %12s %13s %13s %11s  octaves 63..16k (%% of energy)\n", "sound", "length", "", "", "", "", "");
    for (const Rendered& r : all) {
        Report(r);
        std::string file = r.name;
        // A slash would point into a subfolder, so "tools/x" is written as tools_x.wav; the
        // printed name keeps its form.
        std::replace_if(file.begin(), file.end(), [](char ch) { return ch == '/' || ch == ' ' || ch == '(' || ch == ')'; }, '_');
        Engine::WavCodec::WriteFile(folder + "/" + file + ".wav", r.rate, 2, r.stereo);
    }
    Engine::ImageCodec::WritePng(folder + "/waveforms.png", Waveforms(all));
    std::printf("wrote %zu sounds and waveforms.png to %s\n", all.size(), folder.c_str());
    return 0;
}
