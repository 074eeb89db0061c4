#pragma once
// Rich-text markup of labels: <color=#RRGGBB> (or #RRGGBBAA, or a few names), <b>, <size=N>
// (UI units) or <size=N%>, <sprite=N> (an index into the label's sprite sheet), each closed by
// its </tag> and nestable. Anything else in angle brackets stays as text; a stray closing tag
// disappears.
#include "engine/core/Color.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

struct RichElement {
    char32_t Codepoint = 0; // 0 for a sprite
    int Sprite = -1;
    bool Bold = false;
    float Size = 0.0f;
    std::optional<Color> Tint; // none: the label's colour
};

class RichText {
public:
    static std::vector<RichElement> Parse(std::u32string_view text, float baseSize, bool richText = true);
    // "#RRGGBB", "#RRGGBBAA" or a colour name; nothing for anything else.
    static std::optional<Color> ParseColor(std::u32string_view value);
};

} // namespace Engine
