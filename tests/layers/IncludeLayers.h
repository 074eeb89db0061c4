#pragma once
// The include rules of the strict layers, read from the source text: the engine includes no
// game folder and nothing of platform/; platform/ only the engine; the service SDK only the
// engine and platform/; and above the engine and platform/ nothing includes a backend library
// (window, GL, EGL, HTTP, image decoders) directly.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Testing::Layers {

enum class ELayer { Engine, Platform, Kestro, Game };

std::string_view Name(ELayer layer);

// The layer a source-relative path (e.g. "services/kestro/Kestro.h") belongs to; none for
// files outside the layered folders (tests, benchmarks, tools).
std::optional<ELayer> LayerOf(std::string_view path);

struct Include {
    int Line = 0;
    std::string Header; // as written between the quotes or brackets
    bool Angled = false;
};

// Every #include line of a source text.
std::vector<Include> ReadIncludes(std::string_view text);

// Why a file of layer `from` may not include `header`, or none when it may. `header` is the
// include resolved against the source root: a project path, or an outside library's name.
std::optional<std::string> Breach(ELayer from, std::string_view header);

// Every breach below root, one line each: "path:line includes <header>: reason".
std::vector<std::string> FindBreaches(const std::filesystem::path& root);

} // namespace Testing::Layers
