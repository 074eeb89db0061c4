#pragma once
// A value between a minimum and a maximum, optionally whole numbers only, set by pressing or
// dragging along the slider's rect; the fill rect's right anchor follows the value.
#include "engine/events/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler {
public:
    float minValue() const { return _min; }
    float maxValue() const { return _max; }
    void SetRange(float min, float max);
    bool wholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool value);

    float value() const { return _value; }
    // Clamped to the range (and rounded with whole numbers); raises onValueChanged on change.
    void SetValue(float value, bool notify = true);
    float normalizedValue() const;
    void SetNormalizedValue(float value);
    EventSink<float> onValueChanged() { return _onValueChanged; }

    RectTransform* fillRect() const { return _fill.get(); }
    void SetFillRect(RectTransform* fill);
    RectTransform* handleRect() const { return _handle.get(); }
    void SetHandleRect(RectTransform* handle);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

private:
    float Constrain(float value) const;
    void SetFromPointer(Vector2 screenPoint);
    void RefreshVisuals();

    float _min = 0.0f;
    float _max = 1.0f;
    float _value = 0.0f;
    bool _wholeNumbers = false;
    Ref<RectTransform> _fill;
    Ref<RectTransform> _handle;
    Event<float> _onValueChanged;
};

} // namespace Engine
