/*
 * Lays four corner images out around a centre and fades them together; a missing corner is
 * skipped.
 */
#include "ui/gameplay/Crosshair.h"

#include "engine/ui/RectTransform.h"

namespace UI {

void Crosshair::SetParts(Engine::UiImage* topLeft, Engine::UiImage* topRight, Engine::UiImage* bottomLeft, Engine::UiImage* bottomRight)
{
    _topLeft = topLeft;
    _topRight = topRight;
    _bottomLeft = bottomLeft;
    _bottomRight = bottomRight;
}

void Crosshair::Awake()
{
    // The size is read only here, so SetSize has to come before Awake; the default puts the
    // corners 15 units out on both axes.
    const float s = _size;
    if (_topLeft) _topLeft->rectTransform()->SetAnchoredPosition({-s, s});
    if (_topRight) _topRight->rectTransform()->SetAnchoredPosition({s, s});
    if (_bottomLeft) _bottomLeft->rectTransform()->SetAnchoredPosition({-s, -s});
    if (_bottomRight) _bottomRight->rectTransform()->SetAnchoredPosition({s, -s});
}

void Crosshair::SetAlpha(float alpha)
{
    for (Engine::UiImage* corner : {_topLeft.get(), _topRight.get(), _bottomLeft.get(), _bottomRight.get()})
        if (corner) corner->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, alpha));
}

// The top left corner speaks for all four, since SetAlpha gives them the same opacity.
float Crosshair::Alpha() const { return _topLeft ? _topLeft->color().a : 0.0f; }

} // namespace UI
