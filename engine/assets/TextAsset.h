#pragma once
// A text resource loaded by address (a CSV table, a plain text).
#include <string>

namespace Engine {

struct TextAsset {
    std::string text;
};

} // namespace Engine
