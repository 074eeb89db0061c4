/*
 * Walks a UI subtree depth first, settling each rect before its children, whose placement and
 * wrapping depend on its size. An inactive object ends the walk for its whole branch, as does a
 * child without a RectTransform.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

void RebuildNode(RectTransform& rect)
{
    if (!rect.gameObject()->activeInHierarchy())
        return;
    rect.RefreshOwnPlacement();
    // The fitter runs before the group, which divides up whatever size the rect has by then.
    if (auto* fitter = rect.GetComponent<ContentSizeFitter>(); fitter != nullptr && fitter->enabled())
        fitter->Fit();
    if (auto* group = rect.GetComponent<LayoutGroup>(); group != nullptr && group->enabled())
        group->ArrangeChildren();
    for (int i = 0; i < rect.childCount(); ++i)
        if (auto* child = dynamic_cast<RectTransform*>(rect.GetChild(i)))
            RebuildNode(*child);
}

} // namespace

void LayoutRebuilder::Rebuild(RectTransform& root)
{
    RebuildNode(root);
}

} // namespace Engine
