// Writing a late-game save: serialise to pretty JSON, then replace the file atomically,
// against writing the same bytes raw.
#include "engine/core/Color.h"
#include "engine/io/File.h"
#include "engine/serialize/Json.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// The defaults are the payload: the save is filled with default-constructed cars and jobs, so a
// longer string or an extra part here changes the byte count behind the timings below.
struct BenchCar {
    std::string Guid = "0f8fad5b-d9cb-469f-a165-70867728950e";
    std::string Id = "car_sedan_01";
    bool RandomizePaintColor = false;
    Engine::Color PaintColor{0.3f, 0.62f, 0.11f, 1.0f};
    int PaintColorStarsBonus = 2;
    bool ShowLeafs = true;
    std::vector<std::string> AppliedParts{"spoiler_03", "rims_12", "hood_02"};
};
DETAILER_SERIALIZE(BenchCar, Guid, Id, RandomizePaintColor, PaintColor, PaintColorStarsBonus, ShowLeafs, AppliedParts)

struct BenchJob {
    std::string Id = "job_000";
    int Gold = 1250;
    int Premium = 3;
    std::int64_t CreatedTicks = 639012345678901234;
    std::shared_ptr<BenchCar> Car = std::make_shared<BenchCar>();
    std::vector<int> StageProgress{100, 100, 87, 0, 0};
};
DETAILER_SERIALIZE(BenchJob, Id, Gold, Premium, CreatedTicks, Car, StageProgress)

struct BenchSave {
    int SaveDataVersion = 8;
    std::int64_t SaveCreationTime = 639012345678901234;
    std::string AppVersion = "1.4.2";
    std::vector<BenchJob> Jobs;
    std::vector<BenchCar> Album;
    std::map<std::string, int> Parts;
};
DETAILER_SERIALIZE(BenchSave, SaveDataVersion, SaveCreationTime, AppVersion, Jobs, Album, Parts)

BenchSave LateGameSave()
{
    BenchSave save;
    // Resizing default-constructs the entries, and each job makes its own car, so the save carries
    // 60 + 250 = 310 cars.
    save.Jobs.resize(60);
    save.Album.resize(250);
    // Counts cycle through 0 to 6. The map orders its keys as text, so part_10 comes before
    // part_2.
    for (int i = 0; i < 300; ++i) save.Parts["part_" + std::to_string(i)] = i % 7;
    return save;
}

// The writing benchmarks share this one path; each removes the file after its loop, so the next
// starts without a leftover.
std::string BenchFile()
{
    return (std::filesystem::temp_directory_path() / "detailer-bench-save.json").string();
}

void BM_SerialiseLateSave(benchmark::State& state)
{
    BenchSave save = LateGameSave();
    for (auto _ : state) benchmark::DoNotOptimize(Engine::Json::ToString(save));
    // Serialises once more, after the timed loop, just to learn the size; the save does not
    // change, so iterations times size gives the total for the bytes-per-second figure.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Engine::Json::ToString(save).size()));
}
BENCHMARK(BM_SerialiseLateSave);

void BM_ParseLateSave(benchmark::State& state)
{
    std::string text = Engine::Json::ToString(LateGameSave());
    for (auto _ : state) {
        // Fresh objects for each pass keep one parse from filling what an earlier one left;
        // building and destroying them counts towards the time.
        BenchSave read;
        std::string error;
        benchmark::DoNotOptimize(Engine::Json::TryParse(text, read, error));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseLateSave);

// The baseline: the text is made before the loop, so opening, writing and closing are what is
// timed. Mode "wb" empties the file on each open and leaves line ends untranslated.
void BM_WriteRaw(benchmark::State& state)
{
    std::string text = Engine::Json::ToString(LateGameSave());
    std::string path = BenchFile();
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_WriteRaw);

// Uses the same text and path as BM_WriteRaw, so the gap between the two is the price of the
// atomic replace.
void BM_WriteAtomic(benchmark::State& state)
{
    std::string text = Engine::Json::ToString(LateGameSave());
    std::string path = BenchFile();
    for (auto _ : state) benchmark::DoNotOptimize(Engine::File::WriteAllTextAtomic(path, text));
    std::filesystem::remove(path);
}
BENCHMARK(BM_WriteAtomic);

// Here serialising sits inside the loop, so this times the full path from objects to file.
void BM_SerialiseAndWriteAtomic(benchmark::State& state)
{
    BenchSave save = LateGameSave();
    std::string path = BenchFile();
    for (auto _ : state) benchmark::DoNotOptimize(Engine::File::WriteAllTextAtomic(path, Engine::Json::ToString(save)));
    std::filesystem::remove(path);
}
BENCHMARK(BM_SerialiseAndWriteAtomic);

} // namespace

namespace {

// Times the conversion from objects to a Json value without producing text; BM_DumpTreeOnly times
// the text from a finished value.
void BM_BuildTreeOnly(benchmark::State& state)
{
    BenchSave save = LateGameSave();
    for (auto _ : state) benchmark::DoNotOptimize(Engine::Json::ToJson(save));
}
BENCHMARK(BM_BuildTreeOnly);

void BM_DumpTreeOnly(benchmark::State& state)
{
    // Built before the loop so that the conversion stays out of the timing.
    Engine::Json::Value tree = Engine::Json::ToJson(LateGameSave());
    for (auto _ : state) benchmark::DoNotOptimize(Engine::Json::ToString(tree));
}
BENCHMARK(BM_DumpTreeOnly);

} // namespace
