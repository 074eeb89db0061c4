/*
 * Derives a rect's size and local position from its parent's rect, anchors, pivot, size delta and
 * anchored position. Sizes are never stored: rect() recomputes them up the parent chain, while
 * Place writes the position into the base transform. Setters that alter the rect must therefore
 * re-place the descendants too. Moves made directly through the transform flow back into the
 * anchored position through OnPoseChanged.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace Engine {

RectTransform* RectTransform::parentRect() const
{
    return dynamic_cast<RectTransform*>(parent());
}

Rect RectTransform::ParentRect() const
{
    // Under a plain transform the anchors all collapse onto the parent's origin.
    if (RectTransform* p = parentRect())
        return p->rect();
    return Rect::zero();
}

// The pivot picks a point between the two anchors. In a parent spanning x -200 to 200, anchors 0
// and 1 with pivot 0.5 give 0; both anchors at 1 give 200.
Vector2 RectTransform::AnchorReferencePoint(const Rect& parent) const
{
    const Vector2 minPoint = parent.position() + parent.size() * _anchorMin;
    const Vector2 maxPoint = parent.position() + parent.size() * _anchorMax;
    return minPoint + (maxPoint - minPoint) * _pivot;
}

Rect RectTransform::rect() const
{
    const Rect parent = ParentRect();
    // The anchors' span contributes a share of the parent's size and the delta is added: anchors 0
    // to 1 in a parent 400 wide with delta -100 give 300. With equal anchors the delta is the
    // size.
    const Vector2 size = (_anchorMax - _anchorMin) * parent.size() + _sizeDelta;
    // Local space has its origin at the pivot, so the rect starts at minus size times pivot.
    return Rect(-(size * _pivot), size);
}

void RectTransform::Place()
{
    const Vector2 point = AnchorReferencePoint(ParentRect()) + _anchoredPosition;
    const Vector3 current = localPosition();
    // Unchanged: leave the pose version alone (the layout pass re-places every rect each frame).
    if (current.x == point.x && current.y == point.y)
        return;
    // The flag stops OnPoseChanged from recomputing the anchored position from a move that was
    // itself derived from it.
    _placing = true;
    SetLocalPosition(Vector3(point.x, point.y, localPosition().z));
    _placing = false;
}

// Parents go first, although each child reads only the parent's rect, which depends on size and
// pivot and not on position.
void RectTransform::RefreshPlacement()
{
    Place();
    for (int i = 0; i < childCount(); ++i)
        if (auto* child = dynamic_cast<RectTransform*>(GetChild(i)))
            child->RefreshPlacement();
}

void RectTransform::OnPoseChanged()
{
    if (_placing || gameObject() == nullptr)
        return;
    // Moved through Transform: the anchored position follows the new local position.
    const Vector3 p = localPosition();
    // The inverse of Place, so the next placement reproduces the position set from outside instead
    // of undoing it.
    _anchoredPosition = Vector2(p.x, p.y) - AnchorReferencePoint(ParentRect());
}

void RectTransform::SetAnchorMin(Vector2 value)
{
    _anchorMin = value;
    RefreshPlacement();
}

void RectTransform::SetAnchorMax(Vector2 value)
{
    _anchorMax = value;
    RefreshPlacement();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max)
{
    _anchorMin = min;
    _anchorMax = max;
    RefreshPlacement();
}

void RectTransform::SetPivot(Vector2 value)
{
    _pivot = value;
    RefreshPlacement();
}

void RectTransform::SetAnchoredPosition(Vector2 value)
{
    _anchoredPosition = value;
    // Moving leaves the rect's size and pivot as they are, so the children's local positions still
    // hold and need no refresh.
    Place();
}

void RectTransform::SetSizeDelta(Vector2 value)
{
    _sizeDelta = value;
    RefreshPlacement();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
    const Rect parent = ParentRect();
    Vector2 delta = _sizeDelta;
    // Solves rect() for the delta: to be 300 wide with anchors 0 to 1 in a parent 400 wide, the
    // delta is -100. The other axis keeps its delta.
    if (axis == Axis::Horizontal)
        delta.x = size - (_anchorMax.x - _anchorMin.x) * parent.width;
    else
        delta.y = size - (_anchorMax.y - _anchorMin.y) * parent.height;
    SetSizeDelta(delta);
}

void RectTransform::Stretch()
{
    _anchorMin = Vector2::zero();
    _anchorMax = Vector2::one();
    _anchoredPosition = Vector2::zero();
    _sizeDelta = Vector2::zero();
    RefreshPlacement();
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const
{
    const Rect r = rect();
    return {TransformPoint(Vector3(r.xMin(), r.yMin(), 0.0f)), TransformPoint(Vector3(r.xMin(), r.yMax(), 0.0f)),
            TransformPoint(Vector3(r.xMax(), r.yMax(), 0.0f)), TransformPoint(Vector3(r.xMax(), r.yMin(), 0.0f))};
}

Rect RectTransform::worldRect() const
{
    const auto corners = GetWorldCorners();
    // Takes the extremes of all four corners because rotation or negative scale can make any of
    // them the outermost; a rotated rect yields its bounding box.
    float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
    for (const Vector3& c : corners) {
        xMin = std::min(xMin, c.x);
        xMax = std::max(xMax, c.x);
        yMin = std::min(yMin, c.y);
        yMax = std::max(yMax, c.y);
    }
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& localPoint) const
{
    const Vector3 scale = lossyScale();
    // A scale of almost zero cannot be inverted; localPoint is then left untouched.
    if (std::abs(scale.x) < 1e-12f || std::abs(scale.y) < 1e-12f)
        return false;
    // The screen point is used directly as world x and y, at this rect's own depth.
    const Vector3 local = InverseTransformPoint(Vector3(screenPoint.x, screenPoint.y, position().z));
    localPoint = Vector2(local.x, local.y);
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const
{
    // Testing in local space keeps the hit area exact for rotated or scaled rects, unlike
    // worldRect.
    Vector2 local;
    if (!ScreenPointToLocalPoint(screenPoint, local))
        return false;
    const Rect r = rect();
    // Edges inclusive on both sides, so a point on a shared edge hits either neighbour.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

} // namespace Engine
