#include "core/ui/layout/TextAutoRectTransformWidth.h"

#include "core/utils/TextUtils.h"
#include "engine/ui/RectTransform.h"

#include <regex>

namespace UI {

void TextAutoRectTransformWidth::Awake()
{
    _text = GetComponent<Engine::Label>();
    if (_text)
        _lastTextLength = _text->text().size();
    Refresh();
}

void TextAutoRectTransformWidth::Update()
{
    if (!_text || _text->text().size() == _lastTextLength)
        return;
    _lastTextLength = _text->text().size();
    Refresh();
}

void TextAutoRectTransformWidth::Refresh()
{
    if (!_text)
        return;
    static const std::regex tags("(<.{0,}?>)");
    const std::string plain = std::regex_replace(_text->text(), tags, "");
    const int width = Utils::TextUtils::GetTextWidth(_text->font().get(), plain, _textSize);
    Engine::RectTransform* rect = _text->rectTransform();
    rect->SetSizeDelta(Engine::Vector2(static_cast<float>(width), rect->sizeDelta().y));
}

} // namespace UI
