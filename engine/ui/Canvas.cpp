/*
 * Decides which canvases are roots, fits those to the screen and lists canvases in drawing order.
 * FitToScreen stores the scale on the root, and nested canvases look it up from there through
 * scaleFactor(). The sorted lists and DrawsOnItsOwn share sortsOnItsOwn(), so that the code
 * walking a canvas and the code listing them agree on where one canvas ends and the next begins.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/SceneQuery.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace Engine {

RectTransform* Canvas::rectTransform() const
{
    return dynamic_cast<RectTransform*>(transform());
}

bool Canvas::isRootCanvas() const
{
    GameObject* parent = gameObject()->parent();
    // The search starts at the parent, so the canvas cannot find itself.
    return parent == nullptr || parent->GetComponentInParent<Canvas>() == nullptr;
}

bool Canvas::sortsOnItsOwn() const
{
    return _overrideSorting || isRootCanvas();
}

float Canvas::scaleFactor() const
{
    if (isRootCanvas())
        return _scaleFactor;
    // A canvas that is not a root has a parent, which is why parent() is used unchecked here and
    // in the loop.
    Canvas* root = gameObject()->parent()->GetComponentInParent<Canvas>();
    while (root != nullptr && !root->isRootCanvas())
        root = root->gameObject()->parent()->GetComponentInParent<Canvas>();
    return root != nullptr ? root->_scaleFactor : 1.0f;
}

void Canvas::Awake()
{
    if (rectTransform() == nullptr)
        Log::Error("A canvas needs a RectTransform (add it before the canvas)", name());
}

void Canvas::OnEnable()
{
    if (World* w = world())
        FitToScreen(UiSystem::Of(*w).screenSize());
}

void Canvas::FitToScreen(Vector2 screenSize)
{
    RectTransform* rt = rectTransform();
    if (rt == nullptr || !isRootCanvas())
        return;
    auto* scaler = GetComponent<CanvasScaler>();
    _scaleFactor = scaler != nullptr && scaler->enabled() ? scaler->ScaleFactorFor(screenSize.x, screenSize.y) : 1.0f;
    // Keeps the division below from meeting zero or a negative scale.
    if (_scaleFactor <= 0.0f)
        _scaleFactor = 1.0f;
    // A 1920x1080 screen at factor 2 gives a 960x540 rect, scaled by 2 and centred on pixel (960,
    // 540).
    const Vector2 size = screenSize / _scaleFactor;
    const Vector3 scale(_scaleFactor, _scaleFactor, 1.0f);
    const Vector3 center(screenSize.x * 0.5f, screenSize.y * 0.5f, 0.0f);
    const Vector2 middle(0.5f, 0.5f);
    // Skips all the setters when nothing has changed; a new property set below needs its test here
    // too.
    const bool fitted = rt->sizeDelta() == size && rt->pivot() == middle && rt->anchorMin() == middle &&
                        rt->anchorMax() == middle && rt->localScale() == scale && rt->position() == center &&
                        rt->rotation() == Quaternion::identity();
    if (fitted)
        return;
    rt->SetAnchors(middle, middle);
    rt->SetPivot(middle);
    rt->SetLocalScale(scale);
    rt->SetRotation(Quaternion::identity());
    rt->SetPosition(center);
    rt->SetSizeDelta(size);
}

namespace {

template <typename Keep>
std::vector<Canvas*> SortedWhere(World& world, Keep keep)
{
    std::vector<Canvas*> found;
    for (Canvas* canvas : FindEnabledComponents<Canvas>(world))
        if (keep(*canvas))
            found.push_back(canvas);
    // The sort must be stable: canvases with equal sortingOrder keep the order in which they were
    // found.
    std::stable_sort(found.begin(), found.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return found;
}

} // namespace

std::vector<Canvas*> Canvas::RootCanvases(World& world)
{
    return SortedWhere(world, [](const Canvas& c) { return c.isRootCanvas(); });
}

std::vector<Canvas*> Canvas::SortedCanvases(World& world)
{
    return SortedWhere(world, [](const Canvas& c) { return c.sortsOnItsOwn(); });
}

bool Canvas::DrawsOnItsOwn(const GameObject* object)
{
    auto* canvas = object->GetComponent<Canvas>();
    // A disabled nested canvas gives false, so its objects are drawn as part of the outer canvas.
    return canvas != nullptr && canvas->enabled() && canvas->sortsOnItsOwn();
}

void Canvas::ForceUpdateCanvases()
{
    if (World* w = World::Current())
        UiSystem::Of(*w).RebuildLayout();
}

} // namespace Engine
