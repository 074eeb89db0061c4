#pragma once
// Text resources by name: "Localization" is the file Localization.csv (or .txt, .json) found
// anywhere under the content folder. Tests put texts in memory instead of files.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class TextResources {
public:
    // The whole text of the resource, or none when no such resource exists.
    static std::optional<std::string> Load(std::string_view name);

    // Folder searched for resource files: the app sets it (the game's content folder); unset,
    // no file is found.
    static void SetContentRoot(std::filesystem::path root);
    static const std::filesystem::path& ContentRoot();

    // In-memory resources win over files; a none text hides the file (a missing resource).
    static void Override(std::string_view name, std::optional<std::string> text);
    static void ClearOverrides();
};

} // namespace Engine
