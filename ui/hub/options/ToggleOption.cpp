/*
 * Reports a press and leaves the state to its owner, who answers with SetState. That call fades
 * the on and off looks in opposite directions and slides both images to one place, so they read as
 * a single knob. SetParts must run first, while the images stand at their two ends, because it
 * records those positions as the slide targets.
 */
#include "ui/hub/options/ToggleOption.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace UI {

void ToggleOption::SetParts(Engine::UiImage* onImage, Engine::UiImage* offImage, Engine::Label* onLabel, Engine::Label* offLabel)
{
    _onImage = onImage;
    _offImage = offImage;
    _onLabel = onLabel;
    _offLabel = offLabel;
    if (onImage) _onPosition = onImage->rectTransform()->anchoredPosition();
    if (offImage) _offPosition = offImage->rectTransform()->anchoredPosition();
}

void ToggleOption::OnPointerDown(Engine::PointerEventData& /*data*/) { _onClicked.Invoke(); }

void ToggleOption::Fade(Engine::Graphic* graphic, float alpha)
{
    if (!graphic) return;
    // Finds the earlier fade by the target set below, so that after quick presses two tweens do
    // not write the same alpha.
    Engine::Tweens::Kill(graphic);
    Engine::Ref<Engine::Graphic> target(graphic);
    // The fade reads its start from the graphic, so one interrupted at 0.4 goes on from 0.4
    // without a jump.
    Engine::Tweens::To<float>([target] { return target ? target->color().a : 0.0f; },
                              [target](const float& a) {
                                  if (target) target->SetAlpha(a);
                              },
                              alpha, SwitchSeconds)
        .SetTarget(graphic);
}

void ToggleOption::Slide(Engine::UiImage* image, Engine::Vector2 to)
{
    if (!image) return;
    Engine::RectTransform* rect = image->rectTransform();
    // The slide is tagged with the rect and the fade with the graphic, so stopping one leaves the
    // other running.
    Engine::Tweens::Kill(rect);
    Engine::Ref<Engine::RectTransform> target(rect);
    Engine::Tweens::To<Engine::Vector2>([target] { return target ? target->anchoredPosition() : Engine::Vector2(); },
                                        [target](const Engine::Vector2& p) {
                                            if (target) target->SetAnchoredPosition(p);
                                        },
                                        to, SwitchSeconds)
        .SetEase(Engine::Ease::OutQuad)
        .SetTarget(rect);
}

void ToggleOption::SetState(bool on)
{
    Fade(_onImage.get(), on ? 1.0f : 0.0f);
    Fade(_onLabel.get(), on ? 1.0f : 0.0f);
    Fade(_offImage.get(), on ? 0.0f : 1.0f);
    Fade(_offLabel.get(), on ? 0.0f : 1.0f);
    // Both images share the target: with on at (40, 0) and off at (-40, 0), switching off sends
    // both to (-40, 0) while the off image fades in.
    const Engine::Vector2 place = on ? _onPosition : _offPosition;
    Slide(_onImage.get(), place);
    Slide(_offImage.get(), place);
}

} // namespace UI
