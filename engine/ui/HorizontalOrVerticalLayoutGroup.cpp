/*
 * Lays out a row or a column with one algorithm by mapping width and height onto a main and a
 * cross axis. ChildSize measures a child for both the group's preferred size and the arrangement,
 * so the two use the same sizes. ArrangeChildren first totals the main axis, then turns the room
 * left over into larger children, wider gaps or a start offset, and finally walks a cursor through
 * the children in order.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine {

// Without control of the axis the child keeps its current size, which PlaceChild then writes back
// unchanged.
float HorizontalOrVerticalLayoutGroup::ChildSize(const RectTransform& child, bool alongWidth) const
{
    const bool control = alongWidth ? _controlWidth : _controlHeight;
    if (!control)
        return alongWidth ? child.rect().width : child.rect().height;
    return alongWidth ? LayoutUtility::GetPreferredWidth(child) : LayoutUtility::GetPreferredHeight(child);
}

float HorizontalOrVerticalLayoutGroup::PreferredAlong(bool alongWidth) const
{
    const std::vector<RectTransform*> children = LayoutChildren();
    // Width is the main axis of a row and height that of a column. Sizes add up along the main
    // axis, while across it the largest child decides.
    const bool main = alongWidth != _vertical;
    float total = 0.0f;
    for (const RectTransform* child : children) {
        const float size = ChildSize(*child, alongWidth);
        total = main ? total + size : std::max(total, size);
    }
    if (main && children.size() > 1)
        total += _spacing * static_cast<float>(children.size() - 1);
    return total + (alongWidth ? padding().Left + padding().Right : padding().Top + padding().Bottom);
}

float HorizontalOrVerticalLayoutGroup::preferredWidth() const { return PreferredAlong(true); }
float HorizontalOrVerticalLayoutGroup::preferredHeight() const { return PreferredAlong(false); }

void HorizontalOrVerticalLayoutGroup::ArrangeChildren()
{
    RectTransform* self = rectTransform();
    if (self == nullptr)
        return;
    const std::vector<RectTransform*> children = LayoutChildren();
    if (children.empty())
        return;
    const Rect r = self->rect();
    const float innerWidth = r.width - padding().Left - padding().Right;
    const float innerHeight = r.height - padding().Top - padding().Bottom;
    const float mainAvailable = _vertical ? innerHeight : innerWidth;
    const float crossAvailable = _vertical ? innerWidth : innerHeight;
    const bool expandMain = _vertical ? _expandHeight : _expandWidth;
    const bool expandCross = _vertical ? _expandWidth : _expandHeight;
    const bool controlMain = _vertical ? _controlHeight : _controlWidth;
    const bool controlCross = _vertical ? _controlWidth : _controlHeight;

    std::vector<float> mainSizes;
    float total = _spacing * static_cast<float>(children.size() - 1);
    for (const RectTransform* child : children) {
        mainSizes.push_back(ChildSize(*child, !_vertical));
        total += mainSizes.back();
    }
    // Clamped at zero: children that need more than the group has are not shrunk but run past its
    // end. For example, 300 available with children of 80 and 100 and spacing 20 leaves 100 spare.
    const float spare = std::max(0.0f, mainAvailable - total);
    float extraEach = 0.0f;
    float extraGap = 0.0f;
    // Only controlled children may grow; otherwise the gaps widen. With 100 spare and two
    // children, each grows by 50, or the single gap does by 100. One uncontrolled child has no
    // gap, hence the count test before dividing by count - 1.
    if (expandMain && controlMain)
        extraEach = spare / static_cast<float>(children.size());
    else if (expandMain && children.size() > 1)
        extraGap = spare / static_cast<float>(children.size() - 1);
    const Vector2 align = AlignmentFactors();
    const float mainAlign = _vertical ? align.y : align.x;
    const float crossAlign = _vertical ? align.x : align.y;
    // Alignment along the main axis matters only without expansion; centred, 100 spare starts the
    // first child at 50.
    float cursor = expandMain ? 0.0f : spare * mainAlign;

    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform& child = *children[i];
        const float mainSize = mainSizes[i] + extraEach;
        float crossSize = ChildSize(child, _vertical);
        if (expandCross && controlCross)
            crossSize = crossAvailable;
        // Negative when the child is larger than the group, so a centred child sticks out equally
        // on both sides.
        const float crossOffset = (crossAvailable - crossSize) * crossAlign;
        if (_vertical)
            PlaceChild(child, padding().Left + crossOffset, padding().Top + cursor, crossSize, mainSize);
        else
            PlaceChild(child, padding().Left + cursor, padding().Top + crossOffset, mainSize, crossSize);
        cursor += mainSize + _spacing + extraGap;
    }
}

} // namespace Engine
