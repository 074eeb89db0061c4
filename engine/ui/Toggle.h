#pragma once
// An on/off switch: a click flips it; the check graphic shows while on.
#include "engine/events/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn() const { return _isOn; }
    // Raises onValueChanged when the value changes, unless notify is false.
    void SetIsOn(bool value, bool notify = true);
    EventSink<bool> onValueChanged() { return _onValueChanged; }

    Graphic* graphic() const { return _graphic.get(); }
    void SetGraphic(Graphic* graphic);

    void OnPointerClick(PointerEventData& data) override;

private:
    void RefreshGraphic();

    bool _isOn = false;
    Ref<Graphic> _graphic;
    Event<bool> _onValueChanged;
};

} // namespace Engine
