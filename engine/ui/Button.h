#pragma once
// Raises onClick when clicked while interactable; only the button raises it, so code clicks
// through Press(). Listeners may be added, removed or replaced from inside a click: the raise
// works on the listeners it started with, and a listener removed during it is not called.
#include "engine/events/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    EventSink<> onClick() { return _onClick; }

    void OnPointerClick(PointerEventData& data) override;
    // A click from code (tests, the scripted player), with the same checks.
    void Press();

private:
    Event<> _onClick;
};

} // namespace Engine
