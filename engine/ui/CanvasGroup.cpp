/*
 * Combines the canvas groups on and above an object into one answer. The three static queries
 * share one upward walk and start from a neutral value, so an object without groups counts as
 * opaque, interactable and blocking.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"

namespace Engine {
namespace {

// Visits the enabled groups from `object` upwards until one ignores its parents.
template <typename F>
void ForEachGroup(const GameObject* object, F&& visit)
{
    for (const GameObject* go = object; go != nullptr; go = go->parent()) {
        for (CanvasGroup* group : go->GetComponents<CanvasGroup>()) {
            if (!group->enabled())
                continue;
            visit(*group);
            // A group that ignores its parents still counts itself: with alphas 0.5, then 0.5
            // ignoring its parents, then 0.2 above, the result is 0.25.
            if (group->ignoreParentGroups())
                return;
        }
    }
}

} // namespace

void CanvasGroup::SetAlpha(float value)
{
    _alpha = Mathf::Clamp01(value);
}

float CanvasGroup::EffectiveAlpha(const GameObject* object)
{
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= g.alpha(); });
    return alpha;
}

bool CanvasGroup::IsInteractable(const GameObject* object)
{
    bool result = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { result = result && g.interactable(); });
    return result;
}

bool CanvasGroup::BlocksRaycasts(const GameObject* object)
{
    bool result = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { result = result && g.blocksRaycasts(); });
    return result;
}

} // namespace Engine
