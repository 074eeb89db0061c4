/*
 * Answers the two questions layout code asks about a child: how large it wants to be and whether
 * it counts at all. Both axes share one search, with a small reader picking the width or the
 * height.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine {
namespace {

template <typename Read>
float Preferred(const RectTransform& rect, Read read, float current)
{
    if (auto* element = rect.GetComponent<LayoutElement>(); element != nullptr && element->enabled()) {
        const float own = read(*element);
        // Zero is a real answer and wins; a negative value leaves the decision to the other
        // components.
        if (own >= 0.0f)
            return own;
    }
    float best = -1.0f;
    for (auto& component : rect.gameObject()->components()) {
        if (!component->enabled())
            continue;
        // With several opinions the largest wins: 120 and 80 give 120.
        if (auto* element = dynamic_cast<ILayoutElement*>(component.get()))
            best = std::max(best, read(*element));
    }
    return best >= 0.0f ? best : current;
}

} // namespace

float LayoutUtility::GetPreferredWidth(const RectTransform& rect)
{
    return Preferred(rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, rect.rect().width);
}

float LayoutUtility::GetPreferredHeight(const RectTransform& rect)
{
    return Preferred(rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, rect.rect().height);
}

bool LayoutUtility::TakesPartInLayout(const RectTransform& rect)
{
    // Checks only the object's own switch, so children still count while a parent is inactive.
    if (!rect.gameObject()->activeSelf())
        return false;
    auto* element = rect.GetComponent<LayoutElement>();
    return element == nullptr || !element->enabled() || !element->ignoreLayout();
}

} // namespace Engine
