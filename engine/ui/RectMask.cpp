/*
 * Tests a point against the masks from an object up to the root, stopping at the first that
 * excludes it. Nested masks therefore intersect, and a mask without a RectTransform excludes
 * nothing.
 */
#include "engine/ui/RectMask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

bool RectMask::PassesMasks(const GameObject* object, Vector2 screenPoint)
{
    for (const GameObject* go = object; go != nullptr; go = go->parent()) {
        auto* mask = go->GetComponent<RectMask>();
        if (mask == nullptr || !mask->enabled())
            continue;
        auto* rt = dynamic_cast<RectTransform*>(go->transform());
        if (rt != nullptr && !rt->ContainsScreenPoint(screenPoint))
            return false;
    }
    return true;
}

} // namespace Engine
