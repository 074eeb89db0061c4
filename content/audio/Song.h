#pragma once
// A piece of music as notes on a beat grid: which instrument plays which note when, for how
// long, how hard and where in the stereo field. The renderer turns it into sound.
#include <string>
#include <vector>

namespace Content::Audio {

enum class Instrument { Pad, Keys, Bass, Kick, Snare, ClosedHat, OpenHat };

struct NoteEvent {
    long long start = 0; // frame
    int length = 0;      // frames the note is held
    Instrument instrument = Instrument::Pad;
    float note = 60.0f;  // MIDI note number (drums ignore it)
    float velocity = 1.0f;
    float pan = 0.0f;    // -1 left .. 1 right
};

struct Song {
    std::string name;
    int bpm = 100;
    int bars = 32;
    int rate = 32000;
    std::vector<NoteEvent> events = {};

    static constexpr int BeatsPerBar = 4;
    // The tempo is chosen so that a beat is a whole number of frames: the loop length is exact.
    int framesPerBeat() const { return rate * 60 / bpm; }
    long long lengthFrames() const { return static_cast<long long>(bars) * BeatsPerBar * framesPerBeat(); }

    // A note at beat (counted from the song's start) held for beats.
    void Add(Instrument instrument, float beat, float beats, float note, float velocity = 1.0f, float pan = 0.0f)
    {
        const float perBeat = static_cast<float>(framesPerBeat());
        events.push_back({static_cast<long long>(beat * perBeat), static_cast<int>(beats * perBeat), instrument, note, velocity, pan});
    }
};

} // namespace Content::Audio
