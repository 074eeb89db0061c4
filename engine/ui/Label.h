#pragma once
// Text on a canvas: a font at a size, a colour, an alignment inside the rect, optional word
// wrap, rich-text tags (see RichText) with inline sprites from one sprite sheet, and a
// right-to-left flag that mirrors each line. Preferred sizes are valid right after SetText.
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {

class Font;
class SpriteSheet;

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class Label : public Graphic {
public:
    const std::string& text() const { return _text; }
    void SetText(std::string text);

    // nullptr: the world's default UI font.
    std::shared_ptr<Font> font() const;
    void SetFont(std::shared_ptr<Font> font);
    float fontSize() const { return _fontSize; }
    void SetFontSize(float size);
    TextAlignment alignment() const { return _alignment; }
    void SetAlignment(TextAlignment alignment) { _alignment = alignment; }
    bool wordWrapping() const { return _wordWrapping; }
    void SetWordWrapping(bool value);
    bool richText() const { return _richText; }
    void SetRichText(bool value);
    bool isRightToLeft() const { return _rightToLeft; }
    void SetRightToLeft(bool value);
    const std::shared_ptr<SpriteSheet>& spriteSheet() const { return _sprites; }
    void SetSpriteSheet(std::shared_ptr<SpriteSheet> sheet);

    // Unwrapped width of the text; height with wrapping at the rect's current width.
    float preferredWidth() const override;
    float preferredHeight() const override;
    // Unwrapped width the current text would take at another font size.
    float TextWidthAt(float fontSize) const;

    // The parsed text (tags resolved) and its layout at the current settings.
    const std::vector<RichElement>& elements() const;
    const TextLayout& layout() const;

    void PopulateMesh(std::vector<UiQuad>& out, float pixelsPerUnit) override;

private:
    float WrapWidth() const;
    void Invalidate();

    std::string _text;
    mutable std::shared_ptr<Font> _font;
    float _fontSize = 36.0f;
    TextAlignment _alignment = TextAlignment::TopLeft;
    bool _wordWrapping = true;
    bool _richText = true;
    bool _rightToLeft = false;
    std::shared_ptr<SpriteSheet> _sprites;

    mutable std::optional<std::vector<RichElement>> _elements;
    mutable std::optional<TextLayout> _layout;
    mutable float _layoutWrap = -1.0f;
    mutable std::optional<float> _unwrappedWidth; // layout groups ask for it several times a frame
};

} // namespace Engine
