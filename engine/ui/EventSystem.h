#pragma once
// Routes pointers to UI elements. Each pointer (finger id) is tracked on its own: the down
// goes to the handler under it, the up and the click go to the object that got the down (a
// click only when the pointer is released over it and did not drag), drags to the nearest
// drag handler. Raycasts see the enabled, raycast-target graphics of root canvases, front
// first (higher sorting order, then later in the tree), inside every rect mask above them and
// not under a canvas group that stops raycasts. Destroyed elements get nothing.
//
// Pointers come in through ProcessPointer (at once) or QueuePointer (at the frame's UI step).
#include "engine/core/Vector2.h"
#include "engine/core/WorldSystem.h"
#include "engine/ui/PointerEvents.h"

#include <map>
#include <vector>

namespace Engine {

class Canvas;
class Graphic;
class World;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    int sortingOrder = 0;
    int depth = 0; // draw order inside the canvas; higher is in front
};

class EventSystem final : public IWorldSystem {
public:
    static constexpr float DragThreshold = 10.0f; // pixels

    explicit EventSystem(World& world) : _world(world) {}
    static EventSystem& Of(World& world);
    static EventSystem* Current();

    // Every element under the screen point, front first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    // True when the point is over some UI element.
    bool IsPointOverUI(Vector2 screenPoint) const { return !RaycastAll(screenPoint).empty(); }
    // True when that pointer (any pointer for -1) is down over a UI element.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    void ProcessPointer(int pointerId, Vector2 position, PointerPhase phase);
    void QueuePointer(int pointerId, Vector2 position, PointerPhase phase);
    void OnUIEvents() override;

    // The object a pointer pressed (nullptr when up or gone).
    GameObject* pressedObject(int pointerId) const;

private:
    struct PointerState {
        PointerEventData Data;
        Ref<GameObject> Drag;
        bool EligibleForClick = false;
    };
    struct QueuedPointer {
        int PointerId;
        Vector2 Position;
        PointerPhase Phase;
    };

    void Press(PointerState& state);
    void Move(PointerState& state);
    void Release(PointerState& state, bool canceled);

    World& _world;
    std::map<int, PointerState> _pointers;
    std::vector<QueuedPointer> _queue;
};

} // namespace Engine
