/*
 * Picks the folder the game reads its data from, and accepts one only when it has a config
 * directory. A folder named by the flag is final: when it is unusable the search fails with a
 * reason and does not fall back to the one beside the executable.
 */
#include "app/ContentFolder.h"

#include <system_error>

namespace App {

namespace {

bool HoldsContent(const std::filesystem::path& folder)
{
    // The error_code overload does not throw on a file system error; such a path counts as holding
    // no content.
    std::error_code error;
    return std::filesystem::is_directory(folder / "config", error);
}

} // namespace

std::optional<std::filesystem::path> ContentFolder::Find(const std::string& flagValue,
                                                         const std::filesystem::path& executableFolder,
                                                         std::string& error)
{
    namespace fs = std::filesystem;
    std::error_code failure;
    if (!flagValue.empty()) {
        const fs::path folder = fs::absolute(flagValue, failure);
        if (failure || !fs::is_directory(folder, failure)) {
            error = "--content-dir " + flagValue + " is not a folder";
            return std::nullopt;
        }
        if (!HoldsContent(folder)) {
            error = "--content-dir " + flagValue + " is not a content folder (it holds no config/)";
            return std::nullopt;
        }
        return folder;
    }
    const fs::path beside = executableFolder / BesideExecutable;
    // With an empty executable folder, beside would be a relative path looked up in the working
    // directory, so that case is refused.
    if (executableFolder.empty() || !HoldsContent(beside)) {
        error = "no content folder beside the executable (" + beside.string() + "); pass --content-dir DIR";
        return std::nullopt;
    }
    return beside;
}

std::filesystem::path ContentFolder::ExecutableFolder()
{
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : executable.parent_path();
}

} // namespace App
