/*
 * Every change of value goes through SetIsOn, which ignores an unchanged value and updates the
 * check graphic before raising the event, so listeners find both already changed.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace Engine {

void Toggle::SetIsOn(bool value, bool notify)
{
    if (_isOn == value)
        return;
    _isOn = value;
    RefreshGraphic();
    if (notify)
        _onValueChanged.Invoke(_isOn);
}

void Toggle::SetGraphic(Graphic* graphic)
{
    _graphic = graphic;
    RefreshGraphic();
}

void Toggle::RefreshGraphic()
{
    if (Graphic* g = _graphic.get())
        g->SetEnabled(_isOn);
}

void Toggle::OnPointerClick(PointerEventData&)
{
    if (isActiveAndEnabled() && IsInteractable())
        SetIsOn(!_isOn);
}

} // namespace Engine
