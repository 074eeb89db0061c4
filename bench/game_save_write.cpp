// Writing a late-game GameState the way the save manager does (serialise, scramble, atomic
// replace) against writing the same bytes raw.
#include "core/save/GameState.h"
#include "core/save/InitialSaveDataProvider.h"
#include "core/save/SaveDataValidationUtil.h"
#include "core/save/StringEncryptionHelper.h"
#include "engine/io/File.h"
#include "engine/serialize/Json.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// Times the stages of saving one large GameState: turning it into JSON, scrambling the text, and
// the full chain that ends in an atomic file write, next to a plain fwrite of the scrambled text.
// LateGameSave starts from the initial save data and pads its lists by fixed counts. The two
// benchmarks that write use the same path from BenchFile and remove the file after their loop, so
// they must not run at the same time.
std::shared_ptr<Persistent::GameState> LateGameSave()
{
    auto state = Persistent::InitialSaveDataProvider().Get();
    // The lines below reach through Garages, Parking, Collections and the rest without checks, so
    // those objects have to exist once this returns.
    Persistent::SaveDataValidationUtil::Validate(*state);
    for (int i = 0; i < 8; ++i) state->Garages->OwnedGarages->push_back({"garage_" + std::to_string(i), 5});
    for (int i = 0; i < 12; ++i) state->WorldMapJobs->GameJobs->push_back(std::make_shared<Career::GameJob>());
    for (int i = 0; i < 10; ++i) state->Parking->Slots->push_back({});
    for (int i = 0; i < 250; ++i) {
        Career::CollectionsCar car;
        car.PhotoGUID = "photo-" + std::to_string(i);
        // A new object for each car: the copy pushed below shares this pointer, so one object
        // reused would make all 250 entries the same saved car.
        car.Car = std::make_shared<Persistent::SavedCarInfo>();
        car.Car->AppliedParts = {"spoiler_03", "rims_12", "hood_02"};
        state->Collections->DetailedCars->push_back(car);
    }
    // The second value cycles from 1 to 7: part_0 gets 1, part_6 gets 7 and part_7 gets 1 again.
    for (int i = 0; i < 300; ++i) state->CarPartsInventory->Items->push_back({"part_" + std::to_string(i), i % 7 + 1});
    for (int i = 0; i < 80; ++i) state->ToolsSkins->UnlockedSkins.push_back("skin_" + std::to_string(i));
    return state;
}

std::string BenchFile()
{
    return (std::filesystem::temp_directory_path() / "detailer-bench-clutch.vq").string();
}

// The same bytes written raw; with the argument 1 also flushed to the disk once, which is the
// part of the atomic write's cost that is the disk's, not ours.
void BM_GameSaveRaw(benchmark::State& state)
{
    const bool flush = state.range(0) != 0;
    // Prepared before the loop, so serialising and scrambling stay out of the raw write's time.
    const std::string text = Persistent::StringEncryptionHelper::Encrypt(Engine::Json::ToString(*LateGameSave()));
    const std::string path = BenchFile();
    for (auto _ : state) {
        // Opening with "wb" empties the file, so it holds one copy of the text however many passes
        // run; opening and closing are part of the time.
        std::FILE* file = std::fopen(path.c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), file);
        if (flush) {
            // fflush must come first: fsync only covers what the kernel has, not bytes still in
            // the stdio buffer.
            std::fflush(file);
            ::fsync(::fileno(file));
        }
        std::fclose(file);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    std::filesystem::remove(path);
}
BENCHMARK(BM_GameSaveRaw)->ArgName("flushed")->Arg(0)->Arg(1);

void BM_GameSaveSerialise(benchmark::State& state)
{
    auto save = LateGameSave();
    for (auto _ : state) benchmark::DoNotOptimize(Engine::Json::ToString(*save));
}
BENCHMARK(BM_GameSaveSerialise);

void BM_GameSaveScramble(benchmark::State& state)
{
    const std::string text = Engine::Json::ToString(*LateGameSave());
    // Encrypt hands back a new string on each pass, so building it is timed as well, unlike
    // EncryptInto below, which gets a buffer to fill.
    for (auto _ : state) benchmark::DoNotOptimize(Persistent::StringEncryptionHelper::Encrypt(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_GameSaveScramble);

// No byte rate is set here, so compare it with the other runs by time per iteration.
void BM_GameSaveSerialiseScrambleAtomic(benchmark::State& state)
{
    auto save = LateGameSave();
    const std::string path = BenchFile();
    // Scratch buffers kept between writes, as the save manager keeps them.
    std::string text;
    std::string scrambled;
    for (auto _ : state) {
        Engine::Json::WriteString(*save, text);
        Persistent::StringEncryptionHelper::EncryptInto(text, scrambled);
        benchmark::DoNotOptimize(Engine::File::WriteAllTextAtomic(path, scrambled));
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_GameSaveSerialiseScrambleAtomic);

} // namespace
