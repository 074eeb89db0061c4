/*
 * Limits a horizontal scroll position by the widths of content and viewport.
 */
#include "core/ui/ScrollRectUtils.h"

#include "engine/core/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace UI {

float ScrollRectUtils::ClampContentAnchorPosX(float contentWidth, float viewportWidth, float x)
{
    // Narrower content would make the lower bound positive, above the upper one.
    if (contentWidth < viewportWidth)
        return 0.0f;
    // Content 1000 wide in a viewport of 400 may range from -600 to 0, so -700 becomes -600.
    return Engine::Mathf::Clamp(x, viewportWidth - contentWidth, 0.0f);
}

float ScrollRectUtils::ClampContentAnchorPosX(const Engine::ScrollRect& scrollRect, float x)
{
    const Engine::RectTransform* content = scrollRect.content();
    const Engine::RectTransform* viewport = scrollRect.viewport();
    if (!content || !viewport)
        return 0.0f;
    return ClampContentAnchorPosX(content->size().x, viewport->size().x, x);
}

} // namespace UI
