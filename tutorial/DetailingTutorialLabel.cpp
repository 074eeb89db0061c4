/*
 * Fills the hint's label with a picture and an instruction and fits its pieces around them.
 * SetParts stores the pieces that SetIcon and SetText work on, so it has to run first; without a
 * picture or text part the matching method returns early.
 */
#include "tutorial/DetailingTutorialLabel.h"

#include "core/localization/LocalizationSystem.h"
#include "engine/text/RtlShaper.h"

namespace Tutorial {

void DetailingTutorialLabel::SetParts(const Parts& parts)
{
    _rectTransform = parts.RectTransform;
    _icon = parts.Icon;
    _text = parts.Text;
    _iconBackground = parts.IconBackground;
    _labelBackground = parts.LabelBackground;
    _labelEndBackground = parts.LabelEndBackground;
}

void DetailingTutorialLabel::SetIcon(std::shared_ptr<Engine::Sprite> picture)
{
    if (!_icon)
        return;
    // Read before the picture is moved away below. A missing or zero-width picture counts as
    // square, which avoids dividing by zero; 200 by 100 gives 120 by 60 at the default size.
    float aspect = 1.0f;
    if (picture && picture->size().x > 0.0f)
        aspect = picture->size().y / picture->size().x;
    _icon->SetSprite(std::move(picture));
    _icon->rectTransform()->SetSizeDelta({_maxIconSize, _maxIconSize * aspect});
}

void DetailingTutorialLabel::SetText(const std::string& text)
{
    if (!_text)
        return;
    // Sized by the text as written; the shaped glyphs take about the same room.
    _text->SetText(text);
    float size = 0.0f;
    float width = 0.0f;
    // Counting down makes the first fit the largest. If even size 1 is too wide, size and width
    // stay 0.
    for (float candidate = MaxFontSize; candidate >= 1.0f; candidate -= 1.0f) {
        const float measured = _text->TextWidthAt(candidate);
        if (measured <= _maxLabelWidth) {
            size = candidate;
            width = measured;
            break;
        }
    }
    _text->SetFontSize(size);
    _text->SetRightToLeft(false);
    if (Localization::LocalizationSystem::IsRightToLeft())
        _text->SetText(Engine::RtlShaper::Shape(text));

    // Missing pieces add nothing: text 500 plus cap 40 alone makes 540.
    float total = 0.0f;
    if (_labelBackground) {
        _labelBackground->SetSizeDelta({width, _labelBackground->sizeDelta().y});
        total += width;
    }
    if (_labelEndBackground)
        total += _labelEndBackground->sizeDelta().x;
    if (_iconBackground)
        total += _iconBackground->sizeDelta().x;
    if (_rectTransform)
        _rectTransform->SetSizeDelta({total, _rectTransform->sizeDelta().y});
}

} // namespace Tutorial
