/*
 * Gives the layout groups their shared geometry: which children count, where a child goes and how
 * alignment becomes factors. Groups compute in coordinates running down from the top-left corner,
 * and PlaceChild alone converts these to anchored positions.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

RectTransform* LayoutGroup::rectTransform() const
{
    return dynamic_cast<RectTransform*>(transform());
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const
{
    std::vector<RectTransform*> children;
    for (int i = 0; i < transform()->childCount(); ++i)
        if (auto* child = dynamic_cast<RectTransform*>(transform()->GetChild(i)))
            if (LayoutUtility::TakesPartInLayout(*child))
                children.push_back(child);
    return children;
}

void LayoutGroup::PlaceChild(RectTransform& child, float x, float y, float width, float height) const
{
    const Vector2 topLeft(0.0f, 1.0f);
    // With both anchors on one point the size delta is the child's actual size. The test spares a
    // placement refresh of the child's subtree when they are already set.
    if (child.anchorMin() != topLeft || child.anchorMax() != topLeft)
        child.SetAnchors(topLeft, topLeft);
    child.SetSizeDelta(Vector2(width, height));
    const Vector2 pivot = child.pivot();
    // The anchored position locates the pivot, and y is negated because it points up. A 100 by 50
    // child at (10, 20) with a centred pivot gets (60, -45).
    child.SetAnchoredPosition(Vector2(x + pivot.x * width, -(y + (1.0f - pivot.y) * height)));
}

Vector2 LayoutGroup::AlignmentFactors() const
{
    // Relies on TextAlignment being declared row by row in threes: Bottom is 7, giving column 1
    // and row 2, so (0.5, 1).
    const int index = static_cast<int>(_childAlignment);
    return Vector2(static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f);
}

} // namespace Engine
