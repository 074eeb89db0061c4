#pragma once
// The game's music: two tracks of chords, bass and drums, each over a minute, each looping
// into its own beginning. They are streamed clips: a track is synthesised as it plays.
#include <memory>

namespace Engine {
class AudioClip;
} // namespace Engine

namespace Content::Audio {

struct Song;

inline constexpr const char* GarageGrooveAddress = "audio/music/garage_groove";
inline constexpr const char* SunnyPolishAddress = "audio/music/sunny_polish";

// 100 BPM in A minor, 32 bars (76.8 s).
Song GarageGroove();
// 120 BPM in F major, 36 bars (72 s).
Song SunnyPolish();

// A song as a stereo clip named after it, rendered as it is played.
std::shared_ptr<Engine::AudioClip> MakeTrack(Song song);

} // namespace Content::Audio
