// The music's share of a frame: a streamed track read as the mixer reads it, one 60 Hz frame's
// worth at a time: its 95th percentile is what the frame's own 95th percentile feels.
#include "content/audio/MusicTracks.h"
#include "content/audio/Song.h"
#include "engine/audio/AudioClip.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

void BM_MusicFrame(benchmark::State& state)
{
    const Content::Audio::Song song = Content::Audio::GarageGroove();
    const int perFrame = song.rate / 60 + 2;
    auto clip = Content::Audio::MakeTrack(song);
    int end = perFrame;
    clip->EnsureRendered(end); // the warm-up, once a track starts
    std::vector<double> frameUs;
    for (auto _ : state) {
        if (end + perFrame > clip->samples()) {
            state.PauseTiming();
            clip = Content::Audio::MakeTrack(song);
            end = perFrame;
            clip->EnsureRendered(end);
            state.ResumeTiming();
        }
        const auto start = std::chrono::steady_clock::now();
        end += perFrame;
        clip->EnsureRendered(end);
        frameUs.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(frameUs.begin(), frameUs.end());
    state.counters["p95_us"] = frameUs[frameUs.size() * 95 / 100];
    state.counters["worst_us"] = frameUs.back();
}

} // namespace

BENCHMARK(BM_MusicFrame);
