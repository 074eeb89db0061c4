#pragma once
// An on/off switch: its knob slides between two places and the on and off looks cross-fade.
// It reports a press as soon as the pointer goes down.
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/events/Event.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiImage.h"

namespace UI {

class ToggleOption : public Engine::Component, public Engine::IPointerDownHandler {
public:
    static constexpr float SwitchSeconds = 0.3f;

    void SetParts(Engine::UiImage* onImage, Engine::UiImage* offImage, Engine::Label* onLabel, Engine::Label* offLabel);
    void SetState(bool on);
    Engine::EventSink<> OnClicked() { return _onClicked; }

    void OnPointerDown(Engine::PointerEventData& data) override;

private:
    void Fade(Engine::Graphic* graphic, float alpha);
    void Slide(Engine::UiImage* image, Engine::Vector2 to);

    Engine::Ref<Engine::UiImage> _onImage;
    Engine::Ref<Engine::UiImage> _offImage;
    Engine::Ref<Engine::Label> _onLabel;
    Engine::Ref<Engine::Label> _offLabel;
    Engine::Vector2 _onPosition;
    Engine::Vector2 _offPosition;
    Engine::Event<> _onClicked;
};

} // namespace UI
