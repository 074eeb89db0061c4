/*
 * Slides a button between its resting place and an offset from it, and raises an event on each
 * show or hide. Grey look and interactability are set apart from the sliding, so moving the button
 * changes neither.
 */
#include "ui/hub/MainPanelButton.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace UI {

void MainPanelButton::SetButton(Engine::Button* button, Engine::Vector2 hiddenOffset)
{
    _button = button;
    _hiddenOffset = hiddenOffset;
    // The button is used at once, so it must not be null.
    _clickSubscription = button->onClick().Add([this] { _onClick.Invoke(); });
}

void MainPanelButton::SetLook(std::vector<Engine::Graphic*> graphics, std::vector<Engine::GameObject*> indicators,
                              std::shared_ptr<Engine::Material> grayscale)
{
    _graphics.assign(graphics.begin(), graphics.end());
    _indicators.assign(indicators.begin(), indicators.end());
    _grayscale = std::move(grayscale);
}

void MainPanelButton::Capture()
{
    // The resting place is read only once: after a Hide, a second reading would take the hidden
    // place for it.
    if (_captured) return;
    _rect = dynamic_cast<Engine::RectTransform*>(transform());
    if (_rect) _initialPosition = _rect->anchoredPosition();
    _captured = true;
}

void MainPanelButton::Show(bool animate)
{
    Capture();
    _shown = true;
    SlideTo(_initialPosition, animate, true);
    _onShow.Invoke();
}

void MainPanelButton::Hide(bool animate)
{
    Capture();
    _shown = false;
    // Counted from the resting place, so repeated hides do not drift: rest (100, 0) with offset
    // (0, -50) always gives (100, -50).
    SlideTo(_initialPosition + _hiddenOffset, animate, false);
    _onHide.Invoke();
}

void MainPanelButton::SlideTo(Engine::Vector2 position, bool animate, bool easeOut)
{
    if (!_rect) return;
    // A slide still running would pull the button towards its old goal.
    Engine::Tweens::Kill(_rect.get());
    if (animate)
        Engine::UiTweens::AnchorPos(_rect.get(), position, SlideSeconds).SetEase(easeOut ? Engine::Ease::OutQuad : Engine::Ease::InQuad);
    else
        _rect->SetAnchoredPosition(position);
}

void MainPanelButton::SetGrayscale(bool grey)
{
    _grey = grey;
    for (const Engine::Ref<Engine::Graphic>& graphic : _graphics)
        if (graphic) graphic->SetMaterial(grey ? _grayscale : nullptr);
    for (const Engine::Ref<Engine::GameObject>& indicator : _indicators)
        if (indicator) indicator->SetActive(!grey);
}

void MainPanelButton::SetInteractable(bool interactable)
{
    if (_button) _button->SetInteractable(interactable);
}

} // namespace UI
