#pragma once
// Moves its content inside the viewport: by code through the normalised position (0 is the
// left or bottom end, 1 the right or top end) or by dragging while the component is enabled.
// The content never leaves the viewport uncovered: positions are clamped, and content smaller
// than the viewport sits at the top left.
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    RectTransform* content() const { return _content.get(); }
    void SetContent(RectTransform* content) { _content = content; }
    // Its own rect unless set.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }
    bool horizontal() const { return _horizontal; }
    bool vertical() const { return _vertical; }
    void SetHorizontal(bool value) { _horizontal = value; }
    void SetVertical(bool value) { _vertical = value; }

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value);
    void SetVerticalNormalizedPosition(float value);
    // Moves the content by an offset in viewport units, clamped.
    void ScrollBy(Vector2 offset);

    bool isDragging() const { return _dragging; }
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

private:
    // Content and view rects in the viewport's local space.
    bool Bounds(Rect& content, Rect& view) const;
    void MoveContent(Vector2 delta);
    // The offset that brings the content back inside its limits.
    Vector2 ClampOffset() const;

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    bool _dragging = false;
    Vector2 _dragStartPointer;
    Vector2 _dragStartContent;
};

} // namespace Engine
