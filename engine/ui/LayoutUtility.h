#pragma once
// The preferred size of a rect: the largest any enabled layout element on its object reports
// (a LayoutElement's own value wins when set), or its current size when none has an opinion.
#include "engine/core/Vector2.h"

namespace Engine {

class RectTransform;

class LayoutUtility {
public:
    static float GetPreferredWidth(const RectTransform& rect);
    static float GetPreferredHeight(const RectTransform& rect);
    static Vector2 GetPreferredSize(const RectTransform& rect)
    {
        return Vector2(GetPreferredWidth(rect), GetPreferredHeight(rect));
    }
    // True when the rect takes part in its parent's layout group.
    static bool TakesPartInLayout(const RectTransform& rect);
};

} // namespace Engine
