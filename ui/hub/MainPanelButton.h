/*
 * Declares a component that holds one engine button together with the graphics, indicator objects
 * and grayscale material that make up its look. Callers hand these over through SetButton and
 * SetLook, then drive the result with Show, Hide, SetGrayscale and SetInteractable. Click, show
 * and hide are exposed as separate event sinks, so listeners need not reach for the wrapped
 * button.
 */
#pragma once
// A button of the hub's bottom bar: slides in and out by its hidden offset, and greys out
// (badges hidden) while the tutorial keeps it locked.
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/events/Event.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <vector>

namespace Engine {
class RectTransform;
} // namespace Engine

namespace UI {

class MainPanelButton : public Engine::Component {
public:
    static constexpr float SlideSeconds = 0.4f;

    // The default offset repeats the initial value of _hiddenOffset; change both together, or a
    // button set up without an offset will no longer match the field's own default.
    void SetButton(Engine::Button* button, Engine::Vector2 hiddenOffset = {0.0f, -200.0f});
    void SetLook(std::vector<Engine::Graphic*> graphics, std::vector<Engine::GameObject*> indicators,
                 std::shared_ptr<Engine::Material> grayscale);
    Engine::Button* Button() const { return _button.get(); }
    Engine::EventSink<> OnClick() { return _onClick; }
    Engine::EventSink<> OnShow() { return _onShow; }
    Engine::EventSink<> OnHide() { return _onHide; }

    void Show(bool animate);
    void Hide(bool animate);
    void SetGrayscale(bool grey);
    void SetInteractable(bool interactable);

    bool IsShown() const { return _shown; }
    bool IsGrey() const { return _grey; }

private:
    void Capture();
    void SlideTo(Engine::Vector2 position, bool animate, bool easeOut);

    Engine::Ref<Engine::Button> _button;
    std::vector<Engine::Ref<Engine::Graphic>> _graphics;
    std::vector<Engine::Ref<Engine::GameObject>> _indicators;
    std::shared_ptr<Engine::Material> _grayscale;
    Engine::Ref<Engine::RectTransform> _rect;
    Engine::Vector2 _initialPosition;
    Engine::Vector2 _hiddenOffset{0.0f, -200.0f};
    bool _captured = false;
    // Starts as shown and not grey, so IsShown and IsGrey report that state until something
    // changes it.
    bool _shown = true;
    bool _grey = false;
    Engine::Event<> _onClick;
    Engine::Event<> _onShow;
    Engine::Event<> _onHide;
    Engine::ScopedSubscription _clickSubscription;
};

} // namespace UI
