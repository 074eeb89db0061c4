/*
 * Turns a string into textured quads in stages: the text is parsed into elements, these are laid
 * out into lines, and each placed item becomes a glyph or sprite quad. Parsing, layout and
 * unwrapped width are cached separately and computed on first use, even from const getters. Each
 * setter must drop the caches its value feeds into. Alignment and colour are applied only when the
 * quads are built, so changing them costs no new layout.
 */
#include "engine/ui/Label.h"

#include "engine/core/World.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Share of the free width left of a line; the left alignments fall to the default.
float HorizontalFactor(TextAlignment a)
{
    switch (a) {
    case TextAlignment::Top:
    case TextAlignment::Center:
    case TextAlignment::Bottom: return 0.5f;
    case TextAlignment::TopRight:
    case TextAlignment::Right:
    case TextAlignment::BottomRight: return 1.0f;
    default: return 0.0f;
    }
}

// Share of the free height above the text; the top alignments fall to the default.
float VerticalFactor(TextAlignment a)
{
    switch (a) {
    case TextAlignment::Left:
    case TextAlignment::Center:
    case TextAlignment::Right: return 0.5f;
    case TextAlignment::BottomLeft:
    case TextAlignment::Bottom:
    case TextAlignment::BottomRight: return 1.0f;
    default: return 0.0f;
    }
}

} // namespace

void Label::Invalidate()
{
    _elements.reset();
    _layout.reset();
    _unwrappedWidth.reset();
}

void Label::SetText(std::string text)
{
    // Setting the same text again keeps the caches, so callers can do it every frame cheaply.
    if (text == _text)
        return;
    _text = std::move(text);
    Invalidate();
}

std::shared_ptr<Font> Label::font() const
{
    // The default is stored on first use, so this label keeps it even if the world's default
    // changes later. Without a world the result stays null and the next call tries again.
    if (_font == nullptr)
        if (World* w = world())
            _font = UiSystem::Of(*w).defaultFont();
    return _font;
}

void Label::SetFont(std::shared_ptr<Font> font)
{
    _font = std::move(font);
    Invalidate();
}

void Label::SetFontSize(float size)
{
    _fontSize = std::max(size, 0.0f);
    Invalidate();
}

void Label::SetWordWrapping(bool value)
{
    _wordWrapping = value;
    // The parsed elements do not depend on wrapping, and the unwrapped width is measured with a
    // wrap width of 0, so both stay valid.
    _layout.reset();
}

void Label::SetRichText(bool value)
{
    _richText = value;
    Invalidate();
}

void Label::SetRightToLeft(bool value)
{
    _rightToLeft = value;
    // The unwrapped width is measured left to right whatever this flag says, so it is kept.
    _layout.reset();
}

void Label::SetSpriteSheet(std::shared_ptr<SpriteSheet> sheet)
{
    _sprites = std::move(sheet);
    // Parsing never looks at the sheet, but building the layout does, so the measurements go and
    // the elements stay.
    _layout.reset();
    _unwrappedWidth.reset();
}

const std::vector<RichElement>& Label::elements() const
{
    if (!_elements)
        _elements = RichText::Parse(Utf8::Decode(_text), _fontSize, _richText);
    return *_elements;
}

float Label::WrapWidth() const
{
    RectTransform* rt = rectTransform();
    // 0 stands for no wrapping when the layout is built.
    return _wordWrapping && rt != nullptr ? rt->rect().width : 0.0f;
}

const TextLayout& Label::layout() const
{
    const float wrap = WrapWidth();
    // The rect can be resized without the label being told, so the wrap width used last is
    // compared on every call and a change rebuilds the layout.
    if (!_layout || _layoutWrap != wrap) {
        std::shared_ptr<Font> f = font();
        _layout = f != nullptr ? TextLayout::Build(elements(), *f, _sprites.get(), _fontSize, wrap, _rightToLeft)
                               : TextLayout{};
        _layoutWrap = wrap;
    }
    return *_layout;
}

float Label::preferredWidth() const
{
    if (!_unwrappedWidth) {
        std::shared_ptr<Font> f = font();
        // Returned without caching, so the width is measured once a font turns up.
        if (f == nullptr)
            return 0.0f;
        _unwrappedWidth = TextLayout::Build(elements(), *f, _sprites.get(), _fontSize, 0.0f, false).Width;
    }
    return *_unwrappedWidth;
}

float Label::preferredHeight() const
{
    return layout().Height;
}

// Works on temporaries and leaves the caches alone, so several sizes can be tried without
// disturbing the current layout.
float Label::TextWidthAt(float fontSize) const
{
    std::shared_ptr<Font> f = font();
    if (f == nullptr || _fontSize <= 0.0f)
        return 0.0f;
    // Tag sizes scale with the base size, so re-parse rather than rescale.
    const std::vector<RichElement> parsed = RichText::Parse(Utf8::Decode(_text), fontSize, _richText);
    return TextLayout::Build(parsed, *f, _sprites.get(), fontSize, 0.0f, false).Width;
}

void Label::PopulateMesh(std::vector<UiQuad>& out, float pixelsPerUnit)
{
    RectTransform* rt = rectTransform();
    std::shared_ptr<Font> f = font();
    if (rt == nullptr || f == nullptr || _text.empty())
        return;
    const TextLayout& l = layout();
    // Items refer to elements by index, so this must be the same list the layout was built from.
    const std::vector<RichElement>& parsed = elements();
    const Rect r = rt->rect();
    const float hf = HorizontalFactor(_alignment);
    // Local y points up while lines are stacked downwards from here. A rect 100 high with centred
    // text 40 high starts 30 below the top edge; text taller than the rect overhangs at both ends
    // when centred.
    const float top = r.yMax() - (r.height - l.Height) * VerticalFactor(_alignment);
    const float scale = pixelsPerUnit > 0.0f ? pixelsPerUnit : 1.0f;

    for (const PlacedElement& item : l.Items) {
        const RichElement& e = parsed[item.Index];
        const TextLine& line = l.Lines[static_cast<std::size_t>(item.Line)];
        const float lineX = r.xMin() + (r.width - line.Width) * hf;
        const float baseline = top - line.Top - line.Ascent;
        Color tint = e.Tint.value_or(color());
        // A tag's colour replaces the label's, but the label's alpha still multiplies it, so
        // fading the label fades tagged text too.
        if (e.Tint)
            tint.a *= color().a;
        if (e.Sprite >= 0) {
            std::shared_ptr<Sprite> sprite = _sprites != nullptr ? _sprites->Get(e.Sprite) : nullptr;
            if (sprite == nullptr)
                continue;
            const float bottom = baseline + f->Descent(e.Size) * 0.6f;
            // Sprites keep their own colours and take only the label's alpha.
            Color white = Color::white();
            white.a = color().a;
            out.push_back({Rect(lineX + item.X, bottom, item.Advance, e.Size), sprite->uv(), white, sprite->Texture});
            continue;
        }
        // Blanks and control characters without a glyph draw nothing; their advance is already in
        // the positions of the items after them.
        if (e.Codepoint == U' ' || (item.Glyph == 0 && e.Codepoint < 0x20))
            continue;
        // Glyphs are rasterised at their on-screen size to stay sharp: size 36 at 1.5 pixels per
        // unit asks for 54 pixels.
        const int pixelSize = std::max(1, static_cast<int>(std::lround(e.Size * scale)));
        const AtlasGlyph& g = f->atlas().Get(f->face(e.Bold), item.Glyph, pixelSize);
        if (g.Page == nullptr)
            continue;
        // Divides by the rounded pixel size rather than using the scale, so rounding does not
        // change the size of the text in UI units.
        const float unitsPerPixel = e.Size / static_cast<float>(pixelSize);
        const float x0 = lineX + item.X + g.OffsetX * unitsPerPixel;
        const float yTop = baseline + g.OffsetY * unitsPerPixel;
        const float h = g.Height * unitsPerPixel;
        out.push_back({Rect(x0, yTop - h, g.Width * unitsPerPixel, h), g.Uv, tint, g.Page});
    }
}

} // namespace Engine
