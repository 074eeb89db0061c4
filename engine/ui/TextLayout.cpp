/*
 * Lays out text in two passes. The first walks the elements with a pen position, adds kerning and
 * advances, and splits them into lines at breaks or at the wrap width. The second knows each
 * line's full content, so it can set heights, widths and tops, mirror right-to-left lines and
 * flatten the result into Items. Placed elements refer back to the input by index, since line
 * breaks produce no item.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/Font.h"
#include "engine/ui/Sprite.h"

#include <algorithm>

namespace Engine {

// The width follows the sprite's proportions: 64 by 32 pixels at size 20 gives 40. A missing
// sprite or one without height takes a square.
float TextLayout::SpriteWidth(const SpriteSheet* sprites, int index, float size)
{
    std::shared_ptr<Sprite> sprite = sprites != nullptr ? sprites->Get(index) : nullptr;
    if (sprite == nullptr || sprite->size().y <= 0.0f)
        return size;
    return size * sprite->size().x / sprite->size().y;
}

TextLayout TextLayout::Build(const std::vector<RichElement>& elements, const Font& font, const SpriteSheet* sprites,
                             float baseSize, float wrapWidth, bool rightToLeft)
{
    TextLayout layout;
    // Starting with one line means that empty text still yields a line of the base size's height.
    std::vector<std::vector<PlacedElement>> lines(1);
    auto isSpace = [&](const PlacedElement& p) { return elements[p.Index].Codepoint == U' '; };

    float x = 0.0f;
    int breakAfter = -1; // index in the current line after which a wrap may happen (a space)
    const RichElement* previous = nullptr;
    int previousGlyph = 0;

    for (std::size_t i = 0; i < elements.size(); ++i) {
        const RichElement& e = elements[i];
        if (e.Codepoint == U'\n') {
            lines.emplace_back();
            x = 0.0f;
            breakAfter = -1;
            previous = nullptr;
            continue;
        }
        PlacedElement placed;
        placed.Index = i;
        if (e.Sprite >= 0) {
            placed.Advance = SpriteWidth(sprites, e.Sprite, e.Size);
        } else {
            const FontFace& face = font.face(e.Bold);
            placed.Glyph = face.GlyphIndex(e.Codepoint);
            placed.Advance = face.Advance(placed.Glyph, e.Size);
            // Kerning applies only between neighbours of the same face and size; a sprite or a
            // line break in between also rules it out.
            if (previous != nullptr && previous->Sprite < 0 && previous->Bold == e.Bold && previous->Size == e.Size)
                x += face.Kerning(previousGlyph, placed.Glyph, e.Size);
            previousGlyph = placed.Glyph;
        }
        previous = &e;

        std::vector<PlacedElement>& line = lines.back();
        const bool space = e.Codepoint == U' ';
        // Spaces never start a wrap and may hang past the edge. The small tolerance keeps rounding
        // from wrapping text that exactly fits.
        if (wrapWidth > 0.0f && !space && !line.empty() && x + placed.Advance > wrapWidth + 1e-3f) {
            std::vector<PlacedElement> carried;
            // The word begun after the last space moves down with the new element. With advances
            // of 10 and a width of 45, the "d" of "ab cd" would end at 50, so "c" restarts at 0
            // and "d" follows at 10. Without a space nothing is carried and the word splits here.
            if (breakAfter >= 0) {
                carried.assign(line.begin() + breakAfter + 1, line.end());
                line.resize(static_cast<std::size_t>(breakAfter) + 1);
            }
            // Growing the outer vector can invalidate the line reference, so the carried elements
            // are copied out first and lines.back() is used from here on.
            lines.emplace_back();
            float cx = 0.0f;
            for (PlacedElement c : carried) {
                c.X = cx;
                cx += c.Advance;
                lines.back().push_back(c);
            }
            x = cx;
            breakAfter = -1;
        }
        placed.X = x;
        x += placed.Advance;
        lines.back().push_back(placed);
        if (space)
            breakAfter = static_cast<int>(lines.back().size()) - 1;
    }

    float top = 0.0f;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        std::vector<PlacedElement>& line = lines[l];
        TextLine info;
        float maxSize = 0.0f;
        for (const PlacedElement& p : line)
            maxSize = std::max(maxSize, elements[p.Index].Size);
        // A line with no elements takes the base size, so blank lines keep their height.
        if (maxSize <= 0.0f)
            maxSize = baseSize;
        info.Height = font.LineHeight(maxSize);
        info.Ascent = font.Ascent(maxSize);
        info.Top = top;
        top += info.Height;
        std::size_t visible = line.size();
        while (visible > 0 && isSpace(line[visible - 1]))
            --visible;
        info.Width = visible > 0 ? line[visible - 1].X + line[visible - 1].Advance : 0.0f;
        for (PlacedElement& p : line) {
            p.Line = static_cast<int>(l);
            // Mirrors within the visible width: at width 50, an element at 0 with advance 10 moves
            // to 40. Trailing spaces end up at negative x, left of the text.
            if (rightToLeft)
                p.X = info.Width - (p.X + p.Advance);
            layout.Items.push_back(p);
        }
        layout.Width = std::max(layout.Width, info.Width);
        layout.Lines.push_back(info);
    }
    layout.Height = top;
    return layout;
}

} // namespace Engine
