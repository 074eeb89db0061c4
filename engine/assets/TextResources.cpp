/*
 * Finds a text by name, first among the in-memory overrides, then by walking the folders under the
 * content root. Both settings sit in one static state shared by all callers. File texts are not
 * cached, so each Load that reaches the files searches and reads again.
 */
#include "engine/assets/TextResources.h"

#include <array>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

namespace Engine {

namespace {

struct TextResourceState {
    std::filesystem::path root; // unset: nothing is found
    // The transparent comparison lets Load search with a string_view. An entry holding none still
    // counts as found, which is how it hides a file.
    std::map<std::string, std::optional<std::string>, std::less<>> overrides;
};

TextResourceState& State()
{
    static TextResourceState state;
    return state;
}

std::optional<std::filesystem::path> FindFile(const std::filesystem::path& root, std::string_view name)
{
    static constexpr std::array<std::string_view, 3> extensions = {".csv", ".txt", ".json"};
    // The error_code overloads make a missing or unreadable folder end as not found instead of
    // throwing.
    std::error_code error;
    if (!std::filesystem::is_directory(root, error))
        return std::nullopt;
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        // The stem loses only the last extension: Localization.en.csv is found as
        // "Localization.en", not as "Localization".
        if (!it->is_regular_file(error) || it->path().stem() != name)
            continue;
        // This order gives no priority: with both a .csv and a .txt of one name, the file the walk
        // meets first wins.
        for (std::string_view extension : extensions) {
            if (it->path().extension() == extension)
                return it->path();
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> TextResources::Load(std::string_view name)
{
    auto& state = State();
    if (auto found = state.overrides.find(name); found != state.overrides.end())
        return found->second;
    const auto path = FindFile(state.root, name);
    if (!path)
        return std::nullopt;
    std::ifstream file(*path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream stream;
    stream << file.rdbuf();
    std::string text = stream.str();
    // Editors often save UTF-8 with a byte-order mark; the text itself starts after it.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.erase(0, 3);
    return text;
}

void TextResources::SetContentRoot(std::filesystem::path root)
{
    State().root = std::move(root);
}

const std::filesystem::path& TextResources::ContentRoot()
{
    return State().root;
}

void TextResources::Override(std::string_view name, std::optional<std::string> text)
{
    State().overrides.insert_or_assign(std::string(name), std::move(text));
}

void TextResources::ClearOverrides()
{
    State().overrides.clear();
}

} // namespace Engine
