/*
 * Awake remembers the element's anchored position, and each OnEnable turns the parent's and the
 * element's sizes into one uniform factor, written as the local scale. Sizes are read only then,
 * so a later resize of the parent has no effect until the next enable.
 */
#include "core/ui/layout/ScaleToFitInParent.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace UI {

float ScaleToFitInParent::FitScale(const Settings& settings, Engine::Vector2 parentSize, Engine::Vector2 size)
{
    float s = 1.0f;
    switch (settings.Axis) {
    case EAxis::Vertical:
        s = parentSize.y / size.y;
        break;
    case EAxis::Horizontal:
        s = parentSize.x / size.x;
        break;
    case EAxis::Both:
        // The smaller ratio is taken so both sides fit: 200x100 in a 300x300 parent compares 2
        // with 1 and uses 300 / 200 = 1.5, giving 300x150.
        s = size.x / size.y < parentSize.x / parentSize.y ? parentSize.y / size.y : parentSize.x / size.x;
        break;
    }
    if (settings.EnableMaxScale)
        s = std::min(s, settings.MaxScale);
    if (settings.EnableMinScale) // applied last: the minimum wins a conflict
        s = std::max(s, settings.MinScale);
    return s;
}

void ScaleToFitInParent::Awake()
{
    _rectTransform = dynamic_cast<Engine::RectTransform*>(transform());
    if (_rectTransform)
        _initialAnchoredPosition = _rectTransform->anchoredPosition();
}

void ScaleToFitInParent::OnEnable()
{
    if (!_rectTransform)
        return;
    Engine::RectTransform* parent = _rectTransform->parentRect();
    if (!parent)
        return;
    const float s = FitScale(_settings, parent->size(), _rectTransform->size());
    // Starting from the position stored in Awake keeps repeated enables from multiplying the
    // factor.
    if (_settings.AdjustAnchoredPosition)
        _rectTransform->SetAnchoredPosition(_initialAnchoredPosition * s);
    _rectTransform->SetLocalScale(Engine::Vector3(s, s, s));
}

} // namespace UI
