#include "ui/hub/MainPanelButton.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace UI {

void MainPanelButton::SetButton(Engine::Button* button, Engine::Vector2 hiddenOffset)
{
    _button = button;
    _hiddenOffset = hiddenOffset;
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform())) _shownPosition = rect->anchoredPosition();
    _clickSubscription = button->onClick().Add([this] { _onClick.Invoke(); });
}

void MainPanelButton::Show(bool animate)
{
    _shown = true;
    if (_button) _button->SetInteractable(true);
    SlideTo(_shownPosition, animate);
}

void MainPanelButton::Hide(bool animate)
{
    _shown = false;
    if (_button) _button->SetInteractable(false);
    SlideTo(_shownPosition + _hiddenOffset, animate);
}

void MainPanelButton::SlideTo(Engine::Vector2 position, bool animate)
{
    auto* rect = dynamic_cast<Engine::RectTransform*>(transform());
    if (!rect) return;
    Engine::Tweens::Kill(rect);
    if (!animate) {
        rect->SetAnchoredPosition(position);
        return;
    }
    Engine::Ref<Engine::RectTransform> target(rect);
    Engine::Tweens::To<Engine::Vector2>([target] { return target ? target->anchoredPosition() : Engine::Vector2(); },
                                        [target](const Engine::Vector2& p) {
                                            if (target) target->SetAnchoredPosition(p);
                                        },
                                        position, SlideSeconds)
        .SetTarget(rect);
}

} // namespace UI
