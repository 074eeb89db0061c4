// Coverage counting of RGBA8 masks next to a memcpy of the same buffer (the budget is 1.5x).
#include "engine/paint/TexelCounter.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

namespace {

// Measures how fast channel counts run over random RGBA bytes and sets a memcpy of the same amount
// beside them. Each benchmark has MaskPixels build its input once, ahead of the timing loop, and
// reports the full buffer as processed bytes, so the three can be compared by throughput.
std::vector<uint8_t> MaskPixels(int size)
{
    // The fixed seed gives the same bytes on each run, so timings from different builds count
    // identical data.
    std::mt19937 rng(42);
    std::vector<uint8_t> px(static_cast<size_t>(size) * size * 4);
    for (auto& b : px)
        b = static_cast<uint8_t>(rng() & 0xFF);
    return px;
}

void BM_CountChannels(benchmark::State& state)
{
    const auto px = MaskPixels(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto counts = Engine::TexelCounter::CountChannels(px, 64, 1);
        benchmark::DoNotOptimize(counts);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(px.size()));
}

void BM_CountChannelsStep2(benchmark::State& state)
{
    const auto px = MaskPixels(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto counts = Engine::TexelCounter::CountChannels(px, 64, 2);
        benchmark::DoNotOptimize(counts);
    }
    // The whole buffer is reported here too, so this rate compares time per mask with the run
    // above, not time per byte read.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(px.size()));
}

void BM_Memcpy(benchmark::State& state)
{
    const auto px = MaskPixels(static_cast<int>(state.range(0)));
    // Offset so source and destination do not alias in the cache by page offset.
    std::vector<uint8_t> dst(px.size() + 256);
    for (auto _ : state) {
        // Starting 192 bytes in leaves 64 of the 256 spare bytes behind the copy.
        std::memcpy(dst.data() + 192, px.data(), px.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(px.size()));
}

} // namespace

BENCHMARK(BM_CountChannels)->Arg(128)->Arg(512);
BENCHMARK(BM_CountChannelsStep2)->Arg(128)->Arg(512);
BENCHMARK(BM_Memcpy)->Arg(128)->Arg(512);
