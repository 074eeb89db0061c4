/*
 * Awake stores the resting scale, and Play starts from that stored value, so quick repeated
 * presses don't shrink the element further.
 */
#include "core/ui/layout/UIElementPunchScale.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace UI {

void UIElementPunchScale::Awake()
{
    _initialScale = transform()->localScale();
}

void UIElementPunchScale::OnEnable()
{
    // Disabling in mid-bounce kills the tween and leaves a partial scale, which is reset here.
    transform()->SetLocalScale(_initialScale);
}

void UIElementPunchScale::OnDisable()
{
    Engine::Tweens::Kill(transform());
}

void UIElementPunchScale::Play()
{
    transform()->SetLocalScale(_initialScale * _scale);
    Engine::Tweens::Kill(transform());
    Engine::Tweens::Scale(transform(), _initialScale, Duration);
}

} // namespace UI
