/*
 * Sends pointer clicks through Press(), so both kinds of click pass the same checks.
 */
#include "engine/ui/Button.h"

namespace Engine {

void Button::OnPointerClick(PointerEventData&)
{
    Press();
}

void Button::Press()
{
    if (!isActiveAndEnabled() || !IsInteractable())
        return;
    _onClick.Invoke();
}

} // namespace Engine
