/*
 * Strips the markup from the label's text, measures the rest and writes the result as the
 * rectangle's width, keeping its height. Update compares character counts first, so the regex and
 * the measuring don't run every frame.
 */
#include "core/ui/layout/TextAutoRectTransformWidth.h"

#include "core/utils/TextUtils.h"
#include "engine/ui/RectTransform.h"

#include <regex>
#include <string>

namespace UI {
namespace {

// The length in characters: a translated text of the same byte count may hold fewer letters.
std::size_t CharacterCount(const std::string& text)
{
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so the two bytes C3 A9
    // count as one character.
    std::size_t count = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}

} // namespace

void TextAutoRectTransformWidth::Awake()
{
    _text = GetComponent<Engine::Label>();
    if (_text)
        _lastTextLength = CharacterCount(_text->text());
    Refresh();
}

void TextAutoRectTransformWidth::Update()
{
    if (!_text || CharacterCount(_text->text()) == _lastTextLength)
        return;
    _lastTextLength = CharacterCount(_text->text());
    Refresh();
}

void TextAutoRectTransformWidth::Refresh()
{
    if (!_text)
        return;
    // The match is lazy and ends at the first '>': "<b>Hi</b>" leaves "Hi" instead of vanishing
    // whole.
    static const std::regex tags("(<.{0,}?>)");
    const std::string plain = std::regex_replace(_text->text(), tags, "");
    const int width = Utils::TextUtils::GetTextWidth(_text->font().get(), plain, _textSize);
    Engine::RectTransform* rect = _text->rectTransform();
    rect->SetSizeDelta(Engine::Vector2(static_cast<float>(width), rect->sizeDelta().y));
}

} // namespace UI
