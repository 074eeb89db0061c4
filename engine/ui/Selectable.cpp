/*
 * Keeps the interactable and pressed flags of a widget and shows them as a tint on its target
 * graphic. Pointer events, disabling and the setters change the flags and then call RefreshTint,
 * which multiplies the remembered base colour by the tint, so tints never build up.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {

void Selectable::Awake()
{
    if (_target == nullptr)
        SetTargetGraphic(GetComponent<Graphic>());
}

// The base colour is read from the graphic at this moment; a colour set on the graphic directly
// later is overwritten by the next refresh.
void Selectable::SetTargetGraphic(Graphic* graphic)
{
    _target = graphic;
    if (graphic != nullptr)
        _baseColor = graphic->color();
    RefreshTint();
}

void Selectable::SetInteractable(bool value)
{
    _interactable = value;
    if (!value)
        _pressed = false;
    RefreshTint();
}

bool Selectable::IsInteractable() const
{
    return _interactable && CanvasGroup::IsInteractable(gameObject());
}

void Selectable::OnDisable()
{
    _pressed = false;
    RefreshTint();
}

void Selectable::OnPointerDown(PointerEventData&)
{
    _pressed = IsInteractable();
    RefreshTint();
}

void Selectable::OnPointerUp(PointerEventData&)
{
    _pressed = false;
    RefreshTint();
}

void Selectable::RefreshTint()
{
    Graphic* graphic = _target.get();
    if (graphic == nullptr)
        return;
    // Disabled wins over pressed. Only the widget's own flag counts here, not that of a canvas
    // group.
    const Color tint = !_interactable ? disabledColor : _pressed ? pressedColor : normalColor;
    graphic->SetColor(_baseColor * tint);
}

} // namespace Engine
