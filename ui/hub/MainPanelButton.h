#pragma once
// A button of the hub's bottom bar that slides in and out by its hidden offset.
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"

namespace UI {

class MainPanelButton : public Engine::Component {
public:
    static constexpr float SlideSeconds = 0.4f;

    void SetButton(Engine::Button* button, Engine::Vector2 hiddenOffset);
    Engine::EventSink<> OnClick() { return _onClick; }
    bool IsShown() const { return _shown; }

    void Show(bool animate);
    void Hide(bool animate);

private:
    void SlideTo(Engine::Vector2 position, bool animate);

    Engine::Ref<Engine::Button> _button;
    Engine::Vector2 _shownPosition;
    Engine::Vector2 _hiddenOffset;
    bool _shown = true;
    Engine::Event<> _onClick;
    Engine::ScopedSubscription _clickSubscription;
};

} // namespace UI
