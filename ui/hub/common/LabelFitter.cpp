/*
 * Measures the text at its largest size and scales the font down in proportion when it is wider
 * than the label.
 */
#include "ui/hub/common/LabelFitter.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace UI {

void LabelFitter::Fit()
{
    if (!_label) return;
    const float width = _label->rectTransform()->rect().width;
    const float natural = _label->TextWidthAt(_maxFontSize);
    float size = _maxFontSize;
    // At size 36, a text 300 wide in a 200 rect gets 36 * 200 / 300 * 0.98 = 23.52; the floor is
    // 18.
    if (natural > width && natural > 0.0f) size = std::max(_maxFontSize * MinScale, _maxFontSize * width / natural * 0.98f);
    if (std::abs(size - _label->fontSize()) > 0.25f) _label->SetFontSize(size);
}

} // namespace UI
