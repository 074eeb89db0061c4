#include "ui/gameplay/PreviewGenerator.h"

#include "engine/core/Log.h"
#include "engine/io/Application.h"

#include <filesystem>
#include <system_error>

namespace UI {

std::string PreviewGenerator::CachePath() { return Engine::Application::persistentDataPath() + "/" + CacheFolder; }

void PreviewGenerator::PurgeCache()
{
    namespace fs = std::filesystem;
    std::error_code error;
    if (!fs::is_directory(CachePath(), error)) return;
    for (const fs::directory_entry& entry : fs::directory_iterator(CachePath(), error)) {
        if (!entry.is_regular_file(error)) continue;
        if (!fs::remove(entry.path(), error))
            Engine::Log::Error("[PreviewGenerator] could not delete " + entry.path().string() + ": " + error.message());
    }
}

} // namespace UI
