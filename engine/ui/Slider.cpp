/*
 * Keeps a constrained value and mirrors it in the anchors of the fill and handle rects. Pointer
 * input becomes a fraction of the slider's width, then a value in the range, and ends in SetValue
 * like the other changes. SetValue stores the value, refreshes the visuals and only then raises
 * the event, so listeners find the slider already up to date.
 */
#include "engine/ui/Slider.h"

#include "engine/core/Mathf.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Engine {

// A maximum below the minimum collapses the range to the minimum. The current value is constrained
// again, which can raise the change event.
void Slider::SetRange(float min, float max)
{
    _min = min;
    _max = max < min ? min : max;
    SetValue(_value);
}

void Slider::SetWholeNumbers(bool value)
{
    _wholeNumbers = value;
    SetValue(_value);
}

float Slider::Constrain(float value) const
{
    float v = Mathf::Clamp(value, _min, _max);
    if (_wholeNumbers)
        v = std::round(v);
    return v;
}

void Slider::SetValue(float value, bool notify)
{
    const float v = Constrain(value);
    const bool changed = v != _value;
    _value = v;
    RefreshVisuals();
    if (changed && notify)
        _onValueChanged.Invoke(_value);
}

// An empty range would divide by zero, so it reports 0.
float Slider::normalizedValue() const
{
    return _max > _min ? (_value - _min) / (_max - _min) : 0.0f;
}

void Slider::SetNormalizedValue(float value)
{
    SetValue(Mathf::Lerp(_min, _max, Mathf::Clamp01(value)));
}

void Slider::SetFillRect(RectTransform* fill)
{
    _fill = fill;
    RefreshVisuals();
}

void Slider::SetHandleRect(RectTransform* handle)
{
    _handle = handle;
    RefreshVisuals();
}

void Slider::RefreshVisuals()
{
    const float n = normalizedValue();
    if (RectTransform* fill = _fill.get()) {
        // The fill spans anchors 0 to n with no horizontal offsets, so its width is exactly that
        // share of its parent: value 4 in a range of 0 to 10 covers 40%. The vertical placement is
        // kept.
        fill->SetAnchors(Vector2(0.0f, fill->anchorMin().y), Vector2(n, fill->anchorMax().y));
        fill->SetSizeDelta(Vector2(0.0f, fill->sizeDelta().y));
        fill->SetAnchoredPosition(Vector2(0.0f, fill->anchoredPosition().y));
    }
    if (RectTransform* handle = _handle.get()) {
        handle->SetAnchors(Vector2(n, handle->anchorMin().y), Vector2(n, handle->anchorMax().y));
        handle->SetAnchoredPosition(Vector2(0.0f, handle->anchoredPosition().y));
    }
}

void Slider::SetFromPointer(Vector2 screenPoint)
{
    auto* rt = dynamic_cast<RectTransform*>(transform());
    Vector2 local;
    if (rt == nullptr || !IsInteractable() || !rt->ScreenPointToLocalPoint(screenPoint, local))
        return;
    const Rect r = rt->rect();
    if (r.width <= 0.0f)
        return;
    // Local x is measured from the pivot, hence the subtraction: for a width of 200 with a centred
    // pivot, x = 50 gives (50 + 100) / 200 = 0.75. Points beyond the ends are clamped afterwards.
    SetNormalizedValue((local.x - r.xMin()) / r.width);
}

void Slider::OnPointerDown(PointerEventData& data)
{
    Selectable::OnPointerDown(data);
    SetFromPointer(data.Position);
}

void Slider::OnDrag(PointerEventData& data)
{
    SetFromPointer(data.Position);
}

} // namespace Engine
