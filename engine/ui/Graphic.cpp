/*
 * Finds a graphic's rect and canvas, and hit-tests a screen point against the whole rect, whatever
 * is drawn in it.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

RectTransform* Graphic::rectTransform() const
{
    return dynamic_cast<RectTransform*>(transform());
}

Canvas* Graphic::canvas() const
{
    return GetComponentInParent<Canvas>();
}

bool Graphic::Raycast(Vector2 screenPoint) const
{
    RectTransform* rt = rectTransform();
    // A graphic without a RectTransform is never hit.
    return rt != nullptr && rt->ContainsScreenPoint(screenPoint);
}

} // namespace Engine
