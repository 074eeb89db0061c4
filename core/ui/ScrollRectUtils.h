#pragma once
namespace Engine {
class ScrollRect;
} // namespace Engine

namespace UI {

class ScrollRectUtils {
public:
    // The content's horizontal anchored position nearest x that keeps it inside the viewport.
    static float ClampContentAnchorPosX(const Engine::ScrollRect& scrollRect, float x);
    static float ClampContentAnchorPosX(float contentWidth, float viewportWidth, float x);
};

} // namespace UI
