/*
 * Copies the given files into one folder under the persistent data path and reports the result
 * before Share returns.
 */
#include "platform/share/OutboxShareSheet.h"

#include "engine/core/Log.h"
#include "engine/io/Application.h"

#include <filesystem>
#include <system_error>

namespace Platform::Share {

const char* ToString(EShareResult result)
{
    switch (result) {
    case EShareResult::Unknown: return "Unknown";
    case EShareResult::Shared: return "Shared";
    case EShareResult::NotShared: return "NotShared";
    }
    return "Unknown";
}

void OutboxShareSheet::Share(const std::vector<std::string>& files, Callback onResult)
{
    namespace fs = std::filesystem;
    const fs::path outbox = fs::path(Engine::Application::persistentDataPath()) / Folder;
    std::error_code error;
    fs::create_directories(outbox, error);
    // An empty list counts as not shared, just like a folder that could not be made.
    bool shared = !error && !files.empty();
    for (const std::string& file : files) {
        // The first failure stops the copying; files copied before it stay in the folder.
        if (!shared) break;
        // Only the file name is kept: "a/x.png" becomes "x.png" in the folder, replacing one left
        // by an earlier share.
        fs::copy_file(file, outbox / fs::path(file).filename(), fs::copy_options::overwrite_existing, error);
        if (error) {
            Engine::Log::Error("[Share] could not copy " + file + ": " + error.message());
            shared = false;
        }
    }
    if (onResult) onResult(shared ? EShareResult::Shared : EShareResult::NotShared, shared ? Folder : "");
}

} // namespace Platform::Share
