// The smaller files the game keeps beside the save: settings.cfg and the analytics state (JSON
// records read by the save manager) and prefs.json. The first byte picks the file, the rest is
// its text. Whatever it holds, reading must not crash, and what the game writes must read again.
#include "FuzzSupport.h"
#include "core/save/RecordCodec.h"
#include "core/settings/GameSettings.h"
#include "engine/io/Prefs.h"
#include "services/analytics/AnalyticsManagerState.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

template <typename T>
void ReadRecord(std::string_view text)
{
    static const Persistent::RecordCodec codec = Persistent::RecordCodec::For<T>();
    std::string error;
    std::shared_ptr<void> record = codec.Read(text, error);
    if (!record) {
        Fuzz::Require(!error.empty(), "a failed load says why");
        return;
    }
    std::string written;
    codec.Write(record.get(), written);
    Fuzz::Require(codec.Read(written, error) != nullptr, "a written record loads again");
}

void ReadPrefs(std::string_view text)
{
    static const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("fuzz-prefs-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string path = (folder / Engine::Prefs::FileName).string();
    if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }
    Engine::Prefs prefs(path);
    (void)prefs.GetString("key");
    (void)prefs.GetInt("key");
    (void)prefs.GetFloat("key");
    prefs.SetInt("written", 7);
    Fuzz::Require(Engine::Prefs(path).GetInt("written") == 7, "prefs written read back");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::QuietLog();
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
    case 0: ReadRecord<Core::GameSettings>(text); break;
    case 1: ReadRecord<Services::AnalyticsManagerState>(text); break;
    default: ReadPrefs(text); break;
    }
    return 0;
}
