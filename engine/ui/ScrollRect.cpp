/*
 * Scrolls content by changing its anchored position, with all limits worked out in the viewport's
 * local space. Bounds brings both rects into that space, ClampOffset derives the correction still
 * needed from them, and MoveContent applies an offset. Moves by code and by dragging both end with
 * a clamp, which has to come after the move because it measures where the content now is. Dragging
 * also keeps the pointer and content positions from its start.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Mathf.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine {

RectTransform* ScrollRect::viewport() const
{
    if (RectTransform* v = _viewport.get())
        return v;
    return dynamic_cast<RectTransform*>(transform());
}

// Two opposite corners are enough for the box, and taking their min and max keeps its size
// positive if the content is mirrored relative to the viewport. On false the output rects are left
// untouched.
bool ScrollRect::Bounds(Rect& content, Rect& view) const
{
    RectTransform* c = _content.get();
    RectTransform* v = viewport();
    if (c == nullptr || v == nullptr)
        return false;
    view = v->rect();
    const auto corners = c->GetWorldCorners();
    Vector3 a = v->InverseTransformPoint(corners[0]);
    Vector3 b = v->InverseTransformPoint(corners[2]);
    content = Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
    return true;
}

// Going through world space lets the viewport and the content's parent differ in scale: if the
// parent is scaled by 2 and the viewport by 1, an offset of 10 changes the anchored position by 5.
void ScrollRect::MoveContent(Vector2 delta)
{
    RectTransform* c = _content.get();
    RectTransform* v = viewport();
    if (c == nullptr || v == nullptr)
        return;
    // The offset is in viewport units; the content moves in its parent's.
    Vector3 worldDelta = v->TransformVector(Vector3(delta.x, delta.y, 0.0f));
    Vector3 local = c->parent() != nullptr ? c->parent()->InverseTransformVector(worldDelta) : worldDelta;
    c->SetAnchoredPosition(c->anchoredPosition() + Vector2(local.x, local.y));
}

Vector2 ScrollRect::ClampOffset() const
{
    Rect content;
    Rect view;
    if (!Bounds(content, view))
        return Vector2::zero();
    Vector2 offset;
    const float hiddenX = content.width - view.width;
    // The sign test also keeps the lower bound of std::clamp from exceeding the upper. With a view
    // from 0 to 100 and content 300 wide, xMin may lie between -200 and 0, so content at 30 gets
    // an offset of -30.
    if (hiddenX >= 0.0f)
        offset.x = std::clamp(content.xMin(), view.xMin() - hiddenX, view.xMin()) - content.xMin();
    else
        offset.x = view.xMin() - content.xMin();
    const float hiddenY = content.height - view.height;
    if (hiddenY >= 0.0f)
        offset.y = std::clamp(content.yMin(), view.yMin() - hiddenY, view.yMin()) - content.yMin();
    else
        offset.y = view.yMax() - content.yMax();
    return offset;
}

// The position is the share of the hidden length lying before the view's left or bottom edge:
// content 300 wide starting at -50 in a view of 100 from 0 gives 50 / 200 = 0.25. Content that
// fits has nothing to divide by and reports left and top, where ClampOffset puts it.
Vector2 ScrollRect::normalizedPosition() const
{
    Rect content;
    Rect view;
    if (!Bounds(content, view))
        return Vector2::zero();
    auto along = [](float contentMin, float contentSize, float viewMin, float viewSize, float whenFits) {
        const float hidden = contentSize - viewSize;
        if (hidden <= 1e-4f)
            return whenFits;
        return Mathf::Clamp01((viewMin - contentMin) / hidden);
    };
    return Vector2(along(content.xMin(), content.width, view.xMin(), view.width, 0.0f),
                   along(content.yMin(), content.height, view.yMin(), view.height, 1.0f));
}

void ScrollRect::SetNormalizedPosition(Vector2 value)
{
    Rect content;
    Rect view;
    if (!Bounds(content, view))
        return;
    const Vector2 n(Mathf::Clamp01(value.x), Mathf::Clamp01(value.y));
    const float hiddenX = std::max(0.0f, content.width - view.width);
    const float hiddenY = std::max(0.0f, content.height - view.height);
    // This inverts normalizedPosition: 0.25 of 200 hidden units puts the content's left edge at
    // -50. Content that fits lands at the bottom here, and the clamp then lifts it to the top.
    MoveContent(Vector2(view.xMin() - n.x * hiddenX - content.xMin(), view.yMin() - n.y * hiddenY - content.yMin()));
    MoveContent(ClampOffset());
}

void ScrollRect::SetHorizontalNormalizedPosition(float value)
{
    SetNormalizedPosition(Vector2(value, normalizedPosition().y));
}

void ScrollRect::SetVerticalNormalizedPosition(float value)
{
    SetNormalizedPosition(Vector2(normalizedPosition().x, value));
}

// The axis switches filter the requested offset but not the clamp, so a locked axis is still
// brought back inside its limits.
void ScrollRect::ScrollBy(Vector2 offset)
{
    MoveContent(Vector2(_horizontal ? offset.x : 0.0f, _vertical ? offset.y : 0.0f));
    MoveContent(ClampOffset());
}

void ScrollRect::OnBeginDrag(PointerEventData& data)
{
    RectTransform* v = viewport();
    if (v == nullptr || _content.get() == nullptr || !v->ScreenPointToLocalPoint(data.Position, _dragStartPointer))
        return;
    _dragStartContent = _content->anchoredPosition();
    _dragging = true;
}

// Measuring from the start keeps events from adding up: totals of 30 and then 50 move the content
// by 50, not 80. Movement lost to the clamp is also not carried into the next event.
void ScrollRect::OnDrag(PointerEventData& data)
{
    RectTransform* v = viewport();
    Vector2 pointer;
    if (!_dragging || v == nullptr || _content.get() == nullptr || !v->ScreenPointToLocalPoint(data.Position, pointer))
        return;
    // Back to where the drag started, then by the whole drag so far.
    _content->SetAnchoredPosition(_dragStartContent);
    Vector2 moved = pointer - _dragStartPointer;
    if (!_horizontal)
        moved.x = 0.0f;
    if (!_vertical)
        moved.y = 0.0f;
    ScrollBy(moved);
}

void ScrollRect::OnEndDrag(PointerEventData&)
{
    _dragging = false;
}

} // namespace Engine
