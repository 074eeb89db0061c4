/*
 * Places a pointer along a scale in proportion to a clamped happiness value; at 0.25 on an area
 * 400 wide it sits at x = 100.
 */
#include "ui/gameplay/ClientHappinessPanel.h"

#include "engine/core/Mathf.h"

namespace UI {

void ClientHappinessPanel::SetParts(Engine::RectTransform* pointerMovementArea, Engine::RectTransform* pointer)
{
    _pointerMovementArea = pointerMovementArea;
    _pointer = pointer;
}

void ClientHappinessPanel::SetHappinessPointer(float happiness)
{
    if (!_pointer || !_pointerMovementArea) return;
    _pointer->SetAnchoredPosition({Engine::Mathf::Clamp01(happiness) * _pointerMovementArea->rect().width, 0.0f});
}

} // namespace UI
