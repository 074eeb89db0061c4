/*
 * Resizes the object's rect to its preferred size, leaving unconstrained axes alone.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void ContentSizeFitter::Fit()
{
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (rt == nullptr)
        return;
    if (_horizontal == FitMode::PreferredSize)
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, LayoutUtility::GetPreferredWidth(*rt));
    // Runs after the width is set, so the preferred height is asked of a rect already that wide.
    if (_vertical == FitMode::PreferredSize)
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, LayoutUtility::GetPreferredHeight(*rt));
}

} // namespace Engine
