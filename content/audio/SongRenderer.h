#pragma once
// Renders a song to interleaved stereo, block after block from its first frame. The song is
// treated as a loop: before the first frame the renderer plays the song's last seconds and
// throws them away, so the tails of the last notes (and the echo) already sound at the start,
// and the end of the song runs into its beginning without a click.
#include "content/audio/Song.h"

#include <memory>
#include <vector>

namespace Content::Audio {

class SongVoice;

class SongRenderer {
public:
    explicit SongRenderer(Song song);
    ~SongRenderer();
    SongRenderer(const SongRenderer&) = delete;
    SongRenderer& operator=(const SongRenderer&) = delete;

    // The next `frames` frames (interleaved stereo) of the song.
    void Render(float* interleaved, int frames);

    // How long before the start the renderer begins: longer than any note's tail.
    static constexpr float WarmUpSeconds = 3.0f;
    // Voices that have rung out are let go only every this many frames (and where a note
    // starts), whatever blocks the song is read in: the sound does not depend on the reader.
    static constexpr int RetireEveryFrames = 4096;

private:
    // Renders [_position, _position + frames) into the work buffers, starting notes as they fall due.
    void Advance(int frames);
    void RenderVoices(int from, int frames);
    void RetireRungOutVoices();
    // The first retiring point after frame `at`.
    long long NextRetirePoint(long long at) const;

    Song _song;
    std::vector<NoteEvent> _timeline; // the song's events, and its last seconds' again before 0
    size_t _next = 0;
    long long _position;
    long long _warmUpFrames;
    std::vector<std::unique_ptr<SongVoice>> _voices;
    std::vector<float> _left, _right, _sendLeft, _sendRight;
    std::vector<float> _echoLeft, _echoRight;
    size_t _echoAt = 0;
};

} // namespace Content::Audio
