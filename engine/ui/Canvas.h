#pragma once
// The root of a UI tree, drawn over the 3D scene in sorting order (higher on top). Canvases
// are overlays: the root rect covers the screen, so world positions below it are screen
// pixels (bottom-left origin) and one UI unit is scaleFactor pixels (see CanvasScaler).
// A canvas inside another canvas is part of the outer one, unless it overrides the sorting:
// then it draws (and catches pointers) in its own place of the sorting order, still faded and
// clipped by what is above it.
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

#include <vector>

namespace Engine {

class RectTransform;
class World;

class Canvas : public Component {
public:
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    bool overrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }
    // A root canvas, or a nested one that overrides the sorting.
    bool sortsOnItsOwn() const;

    // Pixels per UI unit: the root canvas's scale.
    float scaleFactor() const;
    bool isRootCanvas() const;
    RectTransform* rectTransform() const;

    // Sizes and places the root rect over a screen of that size.
    void FitToScreen(Vector2 screenSize);

    void Awake() override;
    void OnEnable() override;

    // Enabled root canvases on active objects, lowest sorting order first (ties in tree order).
    static std::vector<Canvas*> RootCanvases(World& world);
    // Every canvas drawn on its own (roots and overriding nested ones), in drawing order.
    static std::vector<Canvas*> SortedCanvases(World& world);
    // True when `object` carries an enabled canvas that draws on its own.
    static bool DrawsOnItsOwn(const GameObject* object);
    // Rebuilds the layout of every canvas of the current world now.
    static void ForceUpdateCanvases();

private:
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    float _scaleFactor = 1.0f;
};

} // namespace Engine
