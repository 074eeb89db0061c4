#pragma once
// Colours written as text, as rich-text tags name them: "#RRGGBB", "#RRGGBBAA" or a name.
#include "engine/core/Color.h"

#include <optional>
#include <string_view>

namespace Engine {

class ColorText {
public:
    // Nothing for anything else.
    static std::optional<Color> Parse(std::string_view text);
};

} // namespace Engine
