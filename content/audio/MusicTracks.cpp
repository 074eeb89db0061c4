/*
 * Writes two songs as note events and wraps a song as a playable clip. Each song function loops
 * over its bars, picks a chord from a four-bar table, and adds pads, arpeggio, bass and drums
 * according to the section the bar falls in. MakeTrack then renders the score on demand instead of
 * storing samples. Positions are in beats from the start of the song, and the literals assume four
 * beats to a bar.
 */
#include "content/audio/MusicTracks.h"

#include "content/audio/Song.h"
#include "content/audio/SongRenderer.h"
#include "engine/audio/AudioClip.h"

#include <array>
#include <vector>

namespace Content::Audio {
namespace {

// Pitches count semitones, so adding 12 gives the octave and 7 the fifth.
struct Chord {
    float bass;                 // MIDI note of the root, bass register
    std::vector<float> tones;   // the pad's voicing
};

// Every bar of a section plays one chord; the arpeggio walks the chord's tones an octave up.
void AddChordBar(Song& song, int bar, const Chord& chord, float velocity)
{
    // Bar to absolute beat: with four-beat bars, bar 5 starts at beat 20 and the 4.0 length holds
    // the pad to beat 24.
    const float beat = static_cast<float>(bar * Song::BeatsPerBar);
    for (float tone : chord.tones)
        song.Add(Instrument::Pad, beat, 4.0f, tone, velocity);
}

void AddArpeggio(Song& song, int bar, const Chord& chord, const std::array<int, 8>& pattern, float velocity)
{
    const float beat = static_cast<float>(bar * Song::BeatsPerBar);
    for (int step = 0; step < 8; ++step) {
        // The modulo keeps the index in range for a chord with fewer than four tones, but there
        // must be at least one. With tones 57, 60, 64, 67, index 3 gives 67 + 12 = 79.
        const float tone = chord.tones[static_cast<size_t>(pattern[static_cast<size_t>(step)]) % chord.tones.size()] + 12.0f;
        // Notes on the beat are louder; those halfway between drop to three quarters.
        const float accent = step % 2 == 0 ? 1.0f : 0.75f;
        song.Add(Instrument::Keys, beat + 0.5f * static_cast<float>(step), 0.45f, tone, velocity * accent, step % 2 == 0 ? -0.3f : 0.3f);
    }
}

} // namespace

Song GarageGroove()
{
    Song song{.name = GarageGrooveAddress, .bpm = 100, .bars = 32};
    const Chord am7{45, {57, 60, 64, 67}}, fmaj7{41, {53, 57, 60, 64}}, c{48, {55, 60, 64, 67}}, g{43, {55, 59, 62, 67}};
    const Chord dm7{38, {53, 57, 60, 62}};
    const std::array<const Chord*, 4> verse = {&am7, &fmaj7, &c, &g};
    const std::array<const Chord*, 4> bridge = {&dm7, &am7, &fmaj7, &g};
    const std::array<int, 8> walk = {0, 1, 2, 3, 2, 1, 2, 3};
    const std::array<int, 8> climb = {0, 2, 1, 3, 2, 0, 3, 1};

    for (int bar = 0; bar < song.bars; ++bar) {
        // Bars 16 to 23; the verse returns at 24. Sections start on multiples of four, so bar % 4
        // begins each with its first chord: bar 18 takes bridge[2], fmaj7.
        const bool inBridge = bar >= 16 && bar < 24;
        const Chord& chord = *(inBridge ? bridge : verse)[static_cast<size_t>(bar % 4)];
        const float beat = static_cast<float>(bar * Song::BeatsPerBar);
        const bool intro = bar < 8;
        AddChordBar(song, bar, chord, intro ? 0.8f : 1.0f);
        // Hats all through; the rest of the band comes in over the intro.
        for (int step = 0; step < 8; ++step)
            song.Add(Instrument::ClosedHat, beat + 0.5f * static_cast<float>(step), 0.25f, 0, (step % 2 == 0 ? 0.9f : 0.55f) * (intro ? 0.6f : 1.0f), 0.25f);
        // Layers enter in steps: arpeggio and bass at bar 4, a single kick at bar 6, the full
        // drums at bar 8.
        if (bar >= 4) {
            AddArpeggio(song, bar, chord, inBridge ? climb : walk, intro ? 0.7f : 0.9f);
            // Root, a push, the fifth, the octave.
            song.Add(Instrument::Bass, beat + 0.0f, 1.0f, chord.bass);
            // For a root of 45 the whole bar plays 45, 45, 52, 57, 52.
            song.Add(Instrument::Bass, beat + 1.5f, 0.5f, chord.bass, 0.8f);
            song.Add(Instrument::Bass, beat + 2.0f, 0.75f, chord.bass + 7.0f, 0.9f);
            song.Add(Instrument::Bass, beat + 3.0f, 0.5f, chord.bass + 12.0f, 0.8f);
            song.Add(Instrument::Bass, beat + 3.5f, 0.5f, chord.bass + 7.0f, 0.7f);
        }
        if (bar >= 8) {
            song.Add(Instrument::Kick, beat + 0.0f, 0.5f, 0);
            song.Add(Instrument::Kick, beat + 2.0f, 0.5f, 0, 0.9f);
            song.Add(Instrument::Kick, beat + 2.5f, 0.5f, 0, 0.7f);
            song.Add(Instrument::Snare, beat + 1.0f, 0.5f, 0);
            song.Add(Instrument::Snare, beat + 3.0f, 0.5f, 0);
            if (bar % 2 == 1)
                song.Add(Instrument::OpenHat, beat + 3.5f, 0.5f, 0, 0.7f, 0.25f);
        } else if (bar >= 6) {
            song.Add(Instrument::Kick, beat, 0.5f, 0, 0.7f);
        }
        if (bar == song.bars - 1) // a fill back to the top
            for (float at : {3.25f, 3.5f, 3.75f})
                song.Add(Instrument::Snare, beat + at, 0.25f, 0, 0.6f);
    }
    return song;
}

Song SunnyPolish()
{
    Song song{.name = SunnyPolishAddress, .bpm = 120, .bars = 36};
    const Chord f{41, {53, 57, 60, 64}}, c{36, {52, 55, 60, 62}}, dm7{38, {53, 57, 60, 62}}, bb{46, {53, 57, 58, 62}};
    const Chord gm7{43, {55, 58, 62, 65}}, csus{48, {53, 55, 60, 67}};
    const std::array<const Chord*, 4> a = {&f, &c, &dm7, &bb};
    const std::array<const Chord*, 4> b = {&gm7, &bb, &f, &csus};
    const std::array<int, 8> bounce = {0, 2, 1, 3, 0, 2, 1, 3};
    const std::array<int, 8> fall = {3, 2, 1, 0, 2, 1, 3, 0};

    for (int bar = 0; bar < song.bars; ++bar) {
        const bool intro = bar < 4;
        // After the intro: A A B B A A B B, eight bars each.
        const int section = intro ? 0 : (bar - 4) / 8;
        // Bars 4 to 11 are section 0 and 12 to 19 section 1, so even sections use a and odd ones
        // b. Eight bars make two passes of the four chords, which is why each letter above is
        // doubled.
        const bool inB = !intro && section % 2 == 1;
        const Chord& chord = *(inB ? b : a)[static_cast<size_t>(bar % 4)];
        const float beat = static_cast<float>(bar * Song::BeatsPerBar);
        AddChordBar(song, bar, chord, intro ? 0.8f : 0.9f);
        AddArpeggio(song, bar, chord, inB ? fall : bounce, intro ? 0.6f : 0.8f);
        if (intro)
            continue;
        for (int step = 0; step < 8; ++step) { // the bass bounces between root and octave
            const float tone = chord.bass + (step % 2 == 1 ? 12.0f : 0.0f);
            song.Add(Instrument::Bass, beat + 0.5f * static_cast<float>(step), 0.4f, tone, step % 2 == 0 ? 1.0f : 0.75f);
        }
        // Kick on every beat, open hat halfway to the next, snare on the second and fourth beats.
        for (int q = 0; q < 4; ++q) {
            const float at = beat + static_cast<float>(q);
            song.Add(Instrument::Kick, at, 0.5f, 0, q == 0 ? 1.0f : 0.85f);
            song.Add(Instrument::OpenHat, at + 0.5f, 0.25f, 0, 0.6f, 0.2f);
            song.Add(Instrument::ClosedHat, at, 0.25f, 0, 0.5f, -0.2f);
            if (q % 2 == 1)
                song.Add(Instrument::Snare, at, 0.5f, 0, 0.95f);
        }
    }
    return song;
}

std::shared_ptr<Engine::AudioClip> MakeTrack(Song song)
{
    // Length, rate and name are taken first, because song is moved into score below.
    const auto frames = static_cast<int>(song.lengthFrames());
    const int rate = song.rate;
    std::string name = song.name;
    auto score = std::make_shared<const Song>(std::move(song));
    // The factory makes a new renderer for each reader, so a restart does not inherit the previous
    // playback's state, while the const score is shared between them.
    return Engine::AudioClip::CreateRestartable(std::move(name), frames, 2, rate, [score]() -> Engine::AudioClip::PcmReader {
        auto renderer = std::make_shared<SongRenderer>(*score);
        return [renderer](float* interleaved, int count) { renderer->Render(interleaved, count); };
    });
}

} // namespace Content::Audio
