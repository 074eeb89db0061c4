#pragma once
// A timeline of touches, mouse and keys in world seconds (unscaled), replayed through the
// same path as the window's events. Drives tests and the headless player.
//
//   auto& script = InputScript::AddTo(world);
//   script.Tap(0.5, {540, 960}).Drag({100, 100}, {400, 100}, 1.0, 0.5).Key(2.0, KeyCode::Escape);
#include "engine/input/IInputSource.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

#include <vector>

namespace Engine {

class World;

class InputScript final : public IInputSource {
public:
    // Adds a script as a source of the world's input system (made when missing).
    static InputScript& AddTo(World& world);

    // Finger down at `at`, up right after (the up lands in the next frame at the earliest).
    InputScript& Tap(double at, Vector2 position, int fingerId = 0);
    // Finger down at `from` at `start`, moves every frame to `to` over `duration`, then up.
    InputScript& Drag(Vector2 from, Vector2 to, double start, double duration, int fingerId = 0);
    // Key pressed at `at`, released `hold` seconds later (or the next frame).
    InputScript& Key(double at, KeyCode key, double hold = 0.0);

    // Single events for anything else (two-finger pinches, held fingers).
    InputScript& TouchAt(double at, int fingerId, TouchPhase phase, Vector2 position);
    InputScript& MouseMove(double at, Vector2 position);
    InputScript& MouseButton(double at, int button, bool down);
    InputScript& Wheel(double at, Vector2 delta);
    InputScript& KeyAt(double at, KeyCode key, bool down);

    bool IsFinished() const { return _next >= _events.size() && _drags.empty(); }
    void Poll(InputSystem& input, double now) override;

private:
    enum class Kind { Touch, MouseMove, MouseButton, Wheel, Key, DragStart };
    struct Event {
        double At = 0.0;
        Kind What = Kind::Touch;
        int Id = 0;
        bool Down = false;
        TouchPhase Phase = TouchPhase::Began;
        Vector2 Value;
        size_t Drag = 0;
    };
    struct DragSpan {
        Vector2 From;
        Vector2 To;
        double Start = 0.0;
        double Duration = 0.0;
        int FingerId = 0;
    };

    InputScript& Add(Event event);

    std::vector<Event> _events; // kept sorted by time, stable for equal times
    size_t _next = 0;
    std::vector<DragSpan> _dragSpans;
    std::vector<size_t> _drags; // spans in progress
};

} // namespace Engine
