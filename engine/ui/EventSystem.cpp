/*
 * Turns pointer phases into handler calls. A Began phase raycasts and stores the pressed and
 * dragged objects in the pointer's state; later phases act on that state, and an end or cancel
 * removes it. Raycasts collect hits canvas by canvas and then sort them front first. Handlers may
 * destroy objects, so targets are held as Refs and read again after a call before they are used
 * further.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
namespace {

template <typename Handler>
bool IsLiveHandler(const std::unique_ptr<Component>& component)
{
    return component->isActiveAndEnabled() && !component->IsDestroyRequested() && dynamic_cast<Handler*>(component.get());
}

// The hit object or the nearest one above it with a live handler of that kind.
template <typename Handler>
GameObject* FindHandler(GameObject* go)
{
    for (; go != nullptr; go = go->parent())
        if (std::any_of(go->components().begin(), go->components().end(), IsLiveHandler<Handler>))
            return go;
    return nullptr;
}

// A handler may destroy its element or one above it (a close button destroys its panel): the
// element's handlers after it are then skipped.
template <typename Handler, typename Call>
void Send(GameObject* go, Call call)
{
    if (go == nullptr)
        return;
    // Copied because the object may be gone once the first handler has run.
    const std::string name = go->name();
    // Gathered before the first call, so a handler that adds or removes components can't disturb
    // the loop over them.
    std::vector<Ref<Component>> handlers;
    for (const auto& component : go->components())
        if (IsLiveHandler<Handler>(component))
            handlers.emplace_back(component.get());
    for (const Ref<Component>& handler : handlers)
        if (Component* component = handler.get())
            World::Guarded(name, [&] { call(*dynamic_cast<Handler*>(component)); });
}

// One collector serves all canvases of a raycast: CanvasIndex grows from canvas to canvas while
// Depth restarts at 0. Each hit is paired with its canvas index for sorting.
struct Collector {
    Vector2 Point;
    Canvas* CurrentCanvas = nullptr;
    const GameObject* Start = nullptr;
    int CanvasIndex = 0;
    int Depth = 0;
    std::vector<std::pair<int, RaycastResult>> Hits;

    void Walk(GameObject* go)
    {
        // An inactive object or a nested canvas that draws on its own cuts off its whole subtree.
        // Start is exempt because it is the canvas being walked.
        if (!go->activeInHierarchy() || (go != Start && Canvas::DrawsOnItsOwn(go)))
            return;
        for (Graphic* graphic : go->GetComponents<Graphic>()) {
            // Counted before the tests, so depth is the place in draw order and not the number of
            // the hit: if the first of three graphics is no raycast target, the others still get 1
            // and 2.
            const int depth = Depth++;
            if (!graphic->enabled() || !graphic->raycastTarget() || !graphic->Raycast(Point))
                continue;
            if (!RectMask::PassesMasks(go, Point) || !CanvasGroup::BlocksRaycasts(go))
                continue;
            Hits.push_back({CanvasIndex, RaycastResult{go, graphic, CurrentCanvas, CurrentCanvas->sortingOrder(), depth}});
        }
        for (int i = 0; i < go->childCount(); ++i)
            Walk(go->GetChild(i));
    }
};

} // namespace

EventSystem& EventSystem::Of(World& world)
{
    // The system is created on the first request, so later calls for the same world find the same
    // pointer states.
    if (auto* system = world.GetSystem<EventSystem>())
        return *system;
    return world.EmplaceSystem<EventSystem>(world);
}

EventSystem* EventSystem::Current()
{
    World* world = World::Current();
    return world != nullptr ? &Of(*world) : nullptr;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const
{
    Collector collector;
    collector.Point = screenPoint;
    for (Canvas* canvas : Canvas::SortedCanvases(_world)) {
        collector.CurrentCanvas = canvas;
        collector.Start = canvas->gameObject();
        collector.Depth = 0;
        collector.Walk(canvas->gameObject());
        ++collector.CanvasIndex;
    }
    // Canvases are listed back to front, elements in draw order: reverse both for front first.
    std::stable_sort(collector.Hits.begin(), collector.Hits.end(), [](const auto& a, const auto& b) {
        // Compares the list index and not sortingOrder, so the hits of two canvases with equal
        // orders don't interleave by depth.
        if (a.first != b.first)
            return a.first > b.first;
        return a.second.depth > b.second.depth;
    });
    std::vector<RaycastResult> results;
    for (auto& hit : collector.Hits)
        results.push_back(hit.second);
    return results;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const
{
    // Only pressed pointers have an entry, so one that merely hovers is not reported. A negative
    // id matches every entry.
    for (const auto& [id, state] : _pointers)
        if ((pointerId < 0 || id == pointerId) && IsPointOverUI(state.Data.Position))
            return true;
    return false;
}

GameObject* EventSystem::pressedObject(int pointerId) const
{
    auto it = _pointers.find(pointerId);
    return it == _pointers.end() ? nullptr : it->second.Data.PointerPress.get();
}

void EventSystem::QueuePointer(int pointerId, Vector2 position, PointerPhase phase)
{
    _queue.push_back({pointerId, position, phase});
}

void EventSystem::OnUIEvents()
{
    std::vector<QueuedPointer> queue;
    // Swapped out first: a pointer queued by a handler waits for the next call and can't
    // reallocate the vector being looped over.
    queue.swap(_queue);
    for (const QueuedPointer& p : queue)
        ProcessPointer(p.PointerId, p.Position, p.Phase);
}

void EventSystem::ProcessPointer(int pointerId, Vector2 position, PointerPhase phase)
{
    if (phase == PointerPhase::Began) {
        // A down without an up (a lost event) ends the earlier press first.
        if (_pointers.count(pointerId) != 0)
            Release(_pointers[pointerId], true);
        PointerState& state = _pointers[pointerId];
        state = PointerState{};
        state.Data.PointerId = pointerId;
        state.Data.Position = position;
        state.Data.PressPosition = position;
        Press(state);
        return;
    }
    auto it = _pointers.find(pointerId);
    // A move or an up without an earlier Began has no state and is dropped.
    if (it == _pointers.end())
        return;
    PointerState& state = it->second;
    // Taken before Position is overwritten: a move from (100, 100) to (104, 103) gives a delta of
    // (4, 3).
    state.Data.Delta = position - state.Data.Position;
    state.Data.Position = position;
    if (phase == PointerPhase::Moved || phase == PointerPhase::Stationary) {
        Move(state);
        return;
    }
    Release(state, phase == PointerPhase::Canceled);
    _pointers.erase(pointerId);
}

void EventSystem::Press(PointerState& state)
{
    const std::vector<RaycastResult> hits = RaycastAll(state.Data.Position);
    // Only the front hit counts. It shields whatever lies behind it even when neither it nor its
    // parents have a handler.
    GameObject* current = hits.empty() ? nullptr : hits.front().gameObject;
    state.Data.PointerCurrent = current;
    if (current == nullptr)
        return;
    GameObject* down = FindHandler<IPointerDownHandler>(current);
    // Without a down handler the nearest click handler becomes the pressed object, so it can still
    // be clicked; the Send below then gets nullptr and does nothing.
    GameObject* press = down != nullptr ? down : FindHandler<IPointerClickHandler>(current);
    state.Data.PointerPress = press;
    state.EligibleForClick = press != nullptr;
    GameObject* drag = FindHandler<IDragHandler>(current);
    // Objects that only implement the begin of a drag are the fallback, used when no drag handler
    // is found up to the root.
    state.Drag = drag != nullptr ? drag : FindHandler<IBeginDragHandler>(current);
    Send<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(state.Data); });
}

void EventSystem::Move(PointerState& state)
{
    GameObject* drag = state.Drag.get();
    if (drag == nullptr)
        return;
    if (!state.Data.Dragging) {
        // Measured from the press point and not from the last position, so slow drags add up: two
        // moves of 6 pixels the same way reach 12 and start the drag.
        if ((state.Data.Position - state.Data.PressPosition).magnitude() < DragThreshold)
            return;
        state.Data.Dragging = true;
        // Stays false for the rest of the press, so bringing the pointer back to where it started
        // doesn't restore the click.
        state.EligibleForClick = false;
        Send<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(state.Data); });
    }
    // Read again because the begin handler may have destroyed the object. The move that crosses
    // the threshold sends both the begin and the first drag.
    if ((drag = state.Drag.get()) != nullptr)
        Send<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(state.Data); });
}

void EventSystem::Release(PointerState& state, bool canceled)
{
    // Raycasts again because a click depends on what is under the pointer now. The order is up,
    // click, end of drag.
    const std::vector<RaycastResult> hits = RaycastAll(state.Data.Position);
    GameObject* current = hits.empty() ? nullptr : hits.front().gameObject;
    state.Data.PointerCurrent = current;
    if (GameObject* pressed = state.Data.PointerPress.get()) {
        Send<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(state.Data); });
        // The up may have destroyed the pressed element or the one under the pointer.
        GameObject* press = state.Data.PointerPress.get();
        current = state.Data.PointerCurrent.get();
        GameObject* click = current != nullptr ? FindHandler<IPointerClickHandler>(current) : nullptr;
        // The nearest click handler at the release point must be the pressed object itself. If a
        // child with only a down handler took the press inside a clickable parent, the search
        // finds the parent, and neither gets a click.
        if (!canceled && state.EligibleForClick && press != nullptr && click == press)
            Send<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(state.Data); });
    }
    if (state.Data.Dragging)
        if (GameObject* drag = state.Drag.get())
            Send<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(state.Data); });
    state.Data.PointerPress.Reset();
}

} // namespace Engine
