/*
 * Finds includes that break the layering of the source tree. FindBreaches walks the top-level
 * source folders, reads the include directives of each .h and .cpp file, turns each header into a
 * path from the root where it can, and asks Breach whether the file's layer may use it. Layers
 * come from folder prefixes alone, so a file's place in the tree decides its rules. The result is
 * a list of readable messages, empty when no rule is broken.
 */
#include "tests/layers/IncludeLayers.h"

#include <array>
#include <fstream>
#include <iterator>
#include <regex>
#include <system_error>
#include <utility>

namespace Testing::Layers {
namespace {

struct Folder {
    std::string_view Prefix;
    ELayer Layer;
};

// Longest prefix first: the SDK sits inside services/.
constexpr std::array<Folder, 12> Folders = {{
    {"services/kestro/", ELayer::Kestro},
    {"engine/", ELayer::Engine},
    {"platform/", ELayer::Platform},
    {"app/", ELayer::Game},
    {"core/", ELayer::Game},
    {"car/", ELayer::Game},
    {"career/", ELayer::Game},
    {"detailing/", ELayer::Game},
    {"ui/", ELayer::Game},
    {"tutorial/", ELayer::Game},
    {"services/", ELayer::Game},
    {"content/", ELayer::Game},
}};

// The libraries only the engine and platform/ talk to.
bool IsBackend(std::string_view header)
{
    // Anchored at the start, so only the beginning of the include path counts: "SDL2/SDL.h" and
    // "GLES3/gl3.h" match, "engine/GL/x.h" does not. Static, so the pattern is compiled once.
    static const std::regex backend(R"(^(SDL2?/|SDL[_.]|GL/|GLES\d*/|EGL/|KHR/|curl/|stb/|stb_|jpeglib\.h|jerror\.h|fribidi))");
    return std::regex_search(header.begin(), header.end(), backend);
}

// The game may include everything, and nothing but the game may include the game. The engine is
// the strictest: it sees only itself.
bool Allows(ELayer from, ELayer to)
{
    switch (from) {
    case ELayer::Engine: return to == ELayer::Engine;
    case ELayer::Platform: return to == ELayer::Engine || to == ELayer::Platform;
    case ELayer::Kestro: return to != ELayer::Game;
    case ELayer::Game: return true;
    }
    return false;
}

// A file that cannot be opened reads as empty text, and so has no includes.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A quoted include is rooted at the source folder, or failing that next to the file.
std::string Resolve(const std::filesystem::path& root, const std::filesystem::path& fileDir, const Include& include)
{
    std::error_code error;
    // Angled headers are left as written. The calls that take `error` report failure through it
    // instead of throwing.
    if (include.Angled || std::filesystem::exists(root / include.Header, error))
        return include.Header;
    const std::filesystem::path beside = fileDir / include.Header;
    // "Bar.h" found next to engine/ui/Foo.cpp becomes "engine/ui/Bar.h", with forward slashes on
    // every platform, so that LayerOf can match its prefix.
    if (std::filesystem::exists(beside, error))
        return std::filesystem::relative(beside, root, error).generic_string();
    return include.Header;
}

} // namespace

std::string_view Name(ELayer layer)
{
    switch (layer) {
    case ELayer::Engine: return "engine/";
    case ELayer::Platform: return "platform/";
    case ELayer::Kestro: return "services/kestro/";
    case ELayer::Game: return "the game";
    }
    return "?";
}

// Returns the first match, so the order of Folders matters: with "services/" ahead of
// "services/kestro/", the SDK would count as the game. The slash that ends each prefix keeps
// "car/" from matching "career/". A path under none of them, such as "vector", has no layer.
std::optional<ELayer> LayerOf(std::string_view path)
{
    for (const Folder& folder : Folders) {
        if (path.starts_with(folder.Prefix))
            return folder.Layer;
    }
    return std::nullopt;
}

std::vector<Include> ReadIncludes(std::string_view text)
{
    static const std::regex directive(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    const std::string code(text);
    std::vector<Include> includes;
    int lineNumber = 0;
    std::size_t start = 0;
    // The <= also takes in a last line without a newline. If the text ends in one, the extra round
    // sees an empty line, finds no character before `end` and adds nothing.
    while (start <= code.size()) {
        std::size_t end = code.find('\n', start);
        if (end == std::string::npos) end = code.size();
        ++lineNumber;
        const std::size_t first = code.find_first_not_of(" \t", start);
        std::smatch match;
        // The match points into this string, so it has to outlive the reads of the groups below.
        const std::string line = code.substr(start, end - start);
        // Only directives are worth the pattern.
        if (first < end && code[first] == '#' && std::regex_search(line, match, directive))
            includes.push_back({lineNumber, match[2].str(), match[1].str() == "<"});
        start = end + 1;
    }
    return includes;
}

// Returns the reason the include is not allowed, or nothing when it is. Folder rules come first; a
// header outside the folders is checked only against the backend libraries, so standard headers
// pass. An engine file including "app/X.h" gives "engine/ may not include the game".
std::optional<std::string> Breach(ELayer from, std::string_view header)
{
    if (const std::optional<ELayer> to = LayerOf(header)) {
        if (Allows(from, *to))
            return std::nullopt;
        return std::string(Name(from)) + " may not include " + std::string(Name(*to));
    }
    if (IsBackend(header) && from != ELayer::Engine && from != ELayer::Platform)
        return std::string(Name(from)) + " must reach backend libraries through the engine";
    return std::nullopt;
}

// Messages follow the order of Folders and, within a folder, the order the directory iterator
// yields, so they are not sorted.
std::vector<std::string> FindBreaches(const std::filesystem::path& root)
{
    std::vector<std::string> breaches;
    std::error_code error;
    for (const Folder& folder : Folders) {
        // Nested folders are walked with their parent.
        if (folder.Prefix.find('/') != folder.Prefix.size() - 1)
            continue;
        // A missing folder sets `error` and the loop body never runs. A failed increment ends the
        // walk of this folder only.
        for (auto it = std::filesystem::recursive_directory_iterator(root / folder.Prefix, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            const std::filesystem::path& path = it->path();
            const std::string extension = path.extension().string();
            if (!it->is_regular_file(error) || (extension != ".h" && extension != ".cpp"))
                continue;
            const std::string relative = std::filesystem::relative(path, root, error).generic_string();
            // Taken from the file's own path and not from the folder being walked, since services/
            // holds both game code and the SDK.
            const std::optional<ELayer> layer = LayerOf(relative);
            for (const Include& include : ReadIncludes(ReadFile(path))) {
                const std::string header = Resolve(root, path.parent_path(), include);
                // The rule is applied to the resolved path, but the message quotes the include as
                // it is written in the file.
                if (std::optional<std::string> reason = layer ? Breach(*layer, header) : std::nullopt)
                    breaches.push_back(relative + ":" + std::to_string(include.Line) + " includes " + include.Header + ": " + *reason);
            }
        }
        error.clear();
    }
    return breaches;
}

} // namespace Testing::Layers
