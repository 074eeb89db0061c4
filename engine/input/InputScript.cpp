/*
 * Builder calls turn into events in one time-sorted list, and Poll walks it with a cursor,
 * queueing everything that has come due on the InputSystem. A drag is one start event plus a span
 * kept aside, since it must produce a new position on every poll until it ends. The script does
 * not space out a down and an up at the same time; it relies on the InputSystem to hold the second
 * back.
 */
#include "engine/input/InputScript.h"

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

#include <algorithm>

namespace Engine {

InputScript& InputScript::AddTo(World& world)
{
    // AddSource returns the very object passed in, so the cast is exact. The input system owns the
    // script.
    return static_cast<InputScript&>(InputSystem::Of(world).AddSource(std::make_unique<InputScript>()));
}

// Only the part from the cursor on is searched, so an event added with a time already past lands
// at the cursor and plays on the next poll. With 1.0, 2.0, 2.0 pending, 1.5 goes in second and
// another 2.0 goes last.
InputScript& InputScript::Add(Event event)
{
    // Events already replayed stay put; a new one goes after every event at or before its time.
    auto it = std::upper_bound(_events.begin() + static_cast<std::ptrdiff_t>(_next), _events.end(), event.At,
                               [](double at, const Event& e) { return at < e.At; });
    _events.insert(it, event);
    return *this;
}

InputScript& InputScript::Tap(double at, Vector2 position, int fingerId)
{
    TouchAt(at, fingerId, TouchPhase::Began, position);
    // Both events carry the same time, so the down must be added first: equal times replay in the
    // order they were added.
    return TouchAt(at, fingerId, TouchPhase::Ended, position);
}

InputScript& InputScript::Drag(Vector2 from, Vector2 to, double start, double duration, int fingerId)
{
    _dragSpans.push_back({from, to, start, std::max(0.0, duration), fingerId});
    Event event;
    event.At = start;
    event.What = Kind::DragStart;
    // An index stays valid when the span vector reallocates, and spans are never removed.
    event.Drag = _dragSpans.size() - 1;
    return Add(event);
}

InputScript& InputScript::Key(double at, KeyCode key, double hold)
{
    KeyAt(at, key, true);
    return KeyAt(at + std::max(0.0, hold), key, false);
}

InputScript& InputScript::TouchAt(double at, int fingerId, TouchPhase phase, Vector2 position)
{
    Event event;
    event.At = at;
    event.What = Kind::Touch;
    event.Id = fingerId;
    event.Phase = phase;
    event.Value = position;
    return Add(event);
}

InputScript& InputScript::MouseMove(double at, Vector2 position)
{
    Event event;
    event.At = at;
    event.What = Kind::MouseMove;
    event.Value = position;
    return Add(event);
}

InputScript& InputScript::MouseButton(double at, int button, bool down)
{
    Event event;
    event.At = at;
    event.What = Kind::MouseButton;
    event.Id = button;
    event.Down = down;
    return Add(event);
}

InputScript& InputScript::Wheel(double at, Vector2 delta)
{
    Event event;
    event.At = at;
    event.What = Kind::Wheel;
    event.Value = delta;
    return Add(event);
}

InputScript& InputScript::KeyAt(double at, KeyCode key, bool down)
{
    Event event;
    event.At = at;
    event.What = Kind::Key;
    event.Id = static_cast<int>(key);
    event.Down = down;
    return Add(event);
}

void InputScript::Poll(InputSystem& input, double now)
{
    // Drags already under way move first, so one that starts now begins at its start point.
    std::erase_if(_drags, [&](size_t index) {
        const DragSpan& span = _dragSpans[index];
        // For a start of 1.0 and a duration of 0.5, a poll at 1.25 gives t = 0.5, halfway along. A
        // zero duration skips the division and finishes on the first poll after the start.
        const double t = span.Duration > 0.0 ? std::clamp((now - span.Start) / span.Duration, 0.0, 1.0) : 1.0;
        const Vector2 position = span.From + (span.To - span.From) * static_cast<float>(t);
        input.QueueTouch(span.FingerId, TouchPhase::Moved, position);
        if (t < 1.0)
            return false;
        input.QueueTouch(span.FingerId, TouchPhase::Ended, span.To);
        return true;
    });
    // A long frame can make several events due at once; they are all queued in this poll, in time
    // order.
    while (_next < _events.size() && _events[_next].At <= now) {
        const Event& event = _events[_next++];
        switch (event.What) {
        case Kind::Touch: input.QueueTouch(event.Id, event.Phase, event.Value); break;
        case Kind::MouseMove: input.QueueMouseMove(event.Value); break;
        case Kind::MouseButton: input.QueueMouseButton(event.Id, event.Down); break;
        case Kind::Wheel: input.QueueWheel(event.Value); break;
        case Kind::Key: input.QueueKey(static_cast<KeyCode>(event.Id), event.Down); break;
        case Kind::DragStart:
            input.QueueTouch(_dragSpans[event.Drag].FingerId, TouchPhase::Began, _dragSpans[event.Drag].From);
            _drags.push_back(event.Drag);
            break;
        }
    }
}

} // namespace Engine
