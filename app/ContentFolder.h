#pragma once
// Where the game's data files are: the folder `--content-dir` names, else the "content" folder
// beside the executable, where the build and an installed copy put it. Nothing is compiled in,
// so a built game runs wherever it is copied with its content.
#include <filesystem>
#include <optional>
#include <string>

namespace App {

class ContentFolder {
public:
    static constexpr const char* BesideExecutable = "content";

    // The folder to read content from, or none with the reason in error. A content folder
    // holds config/ (the tables every run reads), so a wrong folder is told apart from an
    // empty one before the game starts on missing data.
    static std::optional<std::filesystem::path> Find(const std::string& flagValue,
                                                     const std::filesystem::path& executableFolder, std::string& error);

    // The running executable's folder (empty when the system does not say).
    static std::filesystem::path ExecutableFolder();
};

} // namespace App
