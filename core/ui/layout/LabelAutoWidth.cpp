/*
 * Writes the label's preferred width into this object's size delta; without a label or rectangle
 * transform it changes nothing.
 */
#include "core/ui/layout/LabelAutoWidth.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace UI {

void LabelAutoWidth::Refresh()
{
    auto* rect = dynamic_cast<Engine::RectTransform*>(transform());
    if (!_text || !rect)
        return;
    Engine::Canvas::ForceUpdateCanvases();
    rect->SetSizeDelta(Engine::Vector2(_text->preferredWidth(), rect->sizeDelta().y));
}

} // namespace UI
