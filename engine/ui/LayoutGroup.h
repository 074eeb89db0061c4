#pragma once
// Base of the layout groups: padding, child alignment and the children that take part. A
// group places its children (top-left anchored) when the canvas layout is rebuilt, and reports
// the size it needs as its preferred size (for a ContentSizeFitter on the same object).
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Label.h"

#include <vector>

namespace Engine {

class RectTransform;

struct RectOffset {
    float Left = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;
    float Bottom = 0.0f;
};

class LayoutGroup : public Component, public ILayoutElement {
public:
    const RectOffset& padding() const { return _padding; }
    void SetPadding(const RectOffset& padding) { _padding = padding; }
    TextAlignment childAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAlignment alignment) { _childAlignment = alignment; }

    virtual void ArrangeChildren() = 0;

protected:
    RectTransform* rectTransform() const;
    std::vector<RectTransform*> LayoutChildren() const;
    // Puts a child's top-left corner at (x, y) from the group's top-left, with that size.
    void PlaceChild(RectTransform& child, float x, float y, float width, float height) const;
    // 0, 0.5 or 1 along each axis for the child alignment (x: left to right, y: top to bottom).
    Vector2 AlignmentFactors() const;

private:
    RectOffset _padding;
    TextAlignment _childAlignment = TextAlignment::TopLeft;
};

} // namespace Engine
