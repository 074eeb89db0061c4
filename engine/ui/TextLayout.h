#pragma once
// Places parsed rich text on lines: advances and kerning from the font, sprites as squares of
// the text size, greedy word wrap at a width (breaking inside a word only when it alone is too
// wide), explicit line breaks, and right-to-left lines mirrored. Units are UI units; x runs
// from the line's left end, lines from the top.
#include "engine/ui/RichText.h"

#include <vector>

namespace Engine {

class Font;
class SpriteSheet;

struct PlacedElement {
    std::size_t Index = 0; // into the parsed elements
    int Glyph = 0;         // font glyph index (0 for sprites)
    float X = 0.0f;
    float Advance = 0.0f;
    int Line = 0;
};

struct TextLine {
    float Width = 0.0f; // without trailing spaces
    float Height = 0.0f;
    float Ascent = 0.0f;
    float Top = 0.0f; // distance from the text's top
};

struct TextLayout {
    std::vector<PlacedElement> Items;
    std::vector<TextLine> Lines;
    float Width = 0.0f;
    float Height = 0.0f;

    // wrapWidth <= 0: no wrapping.
    static TextLayout Build(const std::vector<RichElement>& elements, const Font& font, const SpriteSheet* sprites,
                            float baseSize, float wrapWidth, bool rightToLeft);
    // Advance of a sprite of the given text size.
    static float SpriteWidth(const SpriteSheet* sprites, int index, float size);
};

} // namespace Engine
