#pragma once
// A button that opens one screen when clicked; subclasses say which.
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"

namespace UI {

class ANavigationButton : public Engine::Component, public Engine::IInjectable {
public:
    void SetButton(Engine::Button* button) { _button = button; }
    Engine::Button* Button() const { return _button.get(); }
    void Awake() override
    {
        if (_button) _click = _button->onClick().Add([this] { Click(); });
    }
    virtual void Click() = 0;

private:
    Engine::Ref<Engine::Button> _button;
    Engine::ScopedSubscription _click;
};

} // namespace UI
