/*
 * Measures text by adding up glyph advances, and finds a fitting font size by measuring again at
 * one size after another.
 */
#include "core/utils/TextUtils.h"

#include "engine/text/Utf8.h"
#include "engine/ui/Font.h"
#include "engine/ui/Label.h"

#include <cmath>

namespace Utils {

int TextUtils::GetTextWidth(const Engine::Font* font, const std::string& text, int size)
{
    if (!font)
        return 0;
    const Engine::FontFace& face = font->face(false);
    int width = 0;
    for (char32_t c : Engine::Utf8::Decode(text)) {
        const int glyph = face.GlyphIndex(c);
        // Each advance is rounded before it is added, so the total can differ from a rounded sum:
        // three advances of 4.4 give 12, not 13.
        if (glyph != 0)
            width += static_cast<int>(std::lround(face.Advance(glyph, static_cast<float>(size))));
    }
    return width;
}

bool TextUtils::CalculateFontSizeToFitInMaxWidth(const Engine::Label& label, const std::string& text, int maxFontSize,
                                                 int maxWidth, int& fontSize, int& width)
{
    const std::shared_ptr<Engine::Font> font = label.font();
    // Going downward makes the first fit the largest one. A maxFontSize of 20 tries 19 first; 0 or
    // less tries nothing and returns false.
    for (int size = maxFontSize - 1; size >= 0; --size) {
        const int measured = GetTextWidth(font.get(), text, size);
        if (measured <= maxWidth) {
            fontSize = size;
            width = measured;
            return true;
        }
    }
    fontSize = 0;
    width = 0;
    return false;
}

} // namespace Utils
