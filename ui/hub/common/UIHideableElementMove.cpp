/*
 * Puts a rect at its shown position, or at that position plus the hidden offset, at once or by a
 * tween. CaptureInitialAnchoredPosition belongs before the first hide, while the rect stands at
 * its shown place, because both targets are measured from it.
 */
#include "ui/hub/common/UIHideableElementMove.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace UI {

void UIHideableElementMove::SetRect(Engine::RectTransform* rect) { _rect = rect; }

void UIHideableElementMove::SetVisibility(bool visible, bool animate)
{
    if (!_rect) return;
    // A slide still running would go on moving the rect against the new target.
    Engine::Tweens::Kill(_rect.get());
    const Engine::Vector2 target = visible ? _shownPosition : _shownPosition + _hiddenOffset;
    if (animate)
        Engine::UiTweens::AnchorPos(_rect.get(), target, _duration).SetEase(_ease);
    else
        _rect->SetAnchoredPosition(target);
}

void UIHideableElementMove::CaptureInitialAnchoredPosition()
{
    if (_rect) _shownPosition = _rect->anchoredPosition();
}

void UIHideableElementMove::OnDisable()
{
    if (_rect) Engine::Tweens::Kill(_rect.get(), true);
}

} // namespace UI
