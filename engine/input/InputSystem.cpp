/*
 * Turns queued raw events into the state of one frame: touches with phases, held sets, and down
 * and up edges. Each input step clears the last frame's edges, lets the sources queue, applies the
 * queue and then passes the touches to the UI. The Apply methods return false for an event that
 * would put a press and its release in the same frame, and ApplyQueued keeps such events for the
 * next step. Queueing alone changes no visible state.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>

namespace Engine {

InputSystem& InputSystem::Of(World& world)
{
    if (auto* existing = world.GetSystem<InputSystem>())
        return *existing;
    return world.EmplaceSystem<InputSystem>(world);
}

InputSystem* InputSystem::Current()
{
    World* world = World::Current();
    return world != nullptr ? world->GetSystem<InputSystem>() : nullptr;
}

// The source lives on the heap, so the returned reference survives growth of the vector. Don't
// call this from a source's Poll: OnPollInput is iterating over the same vector then.
IInputSource& InputSystem::AddSource(std::unique_ptr<IInputSource> source)
{
    _sources.push_back(std::move(source));
    return *_sources.back();
}

void InputSystem::QueueTouch(int fingerId, TouchPhase phase, Vector2 position)
{
    // Stationary is what a finger is when nothing happened to it; it is never an event.
    if (phase == TouchPhase::Stationary)
        phase = TouchPhase::Moved;
    _queue.push_back({RawKind::Touch, fingerId, false, phase, position});
}

void InputSystem::QueueMouseMove(Vector2 position) { _queue.push_back({RawKind::MouseMove, 0, false, {}, position}); }

void InputSystem::QueueMouseButton(int button, bool down)
{
    if (button < 0 || button >= MouseButtonCount)
        return;
    _queue.push_back({RawKind::MouseButton, button, down, {}, {}});
}

void InputSystem::QueueWheel(Vector2 delta) { _queue.push_back({RawKind::Wheel, 0, false, {}, delta}); }

void InputSystem::QueueKey(KeyCode key, bool down)
{
    // Keys without a mapping arrive as None; if let through, they would all act as one shared key.
    if (key == KeyCode::None)
        return;
    _queue.push_back({RawKind::Key, static_cast<int>(key), down, {}, {}});
}

bool InputSystem::GetMouseButton(int button) const { return _buttonsHeld.contains(button); }
bool InputSystem::GetMouseButtonDown(int button) const { return _buttonsDown.contains(button); }
bool InputSystem::GetMouseButtonUp(int button) const { return _buttonsUp.contains(button); }

void InputSystem::OnPollInput()
{
    BeginFrame();
    const double now = _world.time().unscaledTime;
    // Sources are polled in the order they were added, and their events are applied in that order
    // too.
    for (auto& source : _sources)
        source->Poll(*this, now);
    ApplyQueued();
    FeedEventSystem();
}

void InputSystem::BeginFrame()
{
    // An ended touch has been visible for one frame by now. It must go before the loop below,
    // which would turn it into a stationary finger that never lifts.
    std::erase_if(_touches, [](const Touch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vector2::zero();
    }
    _mouseDelta = Vector2::zero();
    _scrollDelta = Vector2::zero();
    _buttonsDown.clear();
    _buttonsUp.clear();
    _keysDown.clear();
    _keysUp.clear();
}

// Names the group of events that must stay in order: finger 2 gives "touch2", the right button
// "mouse1". Mouse moves and the wheel give an empty name, as they never have to wait.
std::string InputSystem::ChannelOf(const RawEvent& event)
{
    switch (event.Kind) {
    case RawKind::Touch: return "touch" + std::to_string(event.Id);
    case RawKind::MouseButton:
        // The left button is finger 0: both wait together.
        return event.Id == 0 ? "touch" + std::to_string(MouseFingerId) : "mouse" + std::to_string(event.Id);
    case RawKind::Key: return "key" + std::to_string(event.Id);
    case RawKind::MouseMove:
    case RawKind::Wheel: break;
    }
    return {};
}

// Began, Ended, Began for one finger in a single step take three frames: the first applies the
// down and holds the rest, the second applies the up and holds the last down, the third applies
// that. Other channels carry on meanwhile.
void InputSystem::ApplyQueued()
{
    // Once one event of a finger or key must wait, the rest of that channel waits behind it
    // so the order of its events is kept.
    std::deque<RawEvent> held;
    std::set<std::string> blocked;
    for (const RawEvent& event : _queue) {
        const std::string channel = ChannelOf(event);
        if (!channel.empty() && blocked.contains(channel)) {
            held.push_back(event);
            continue;
        }
        if (!Apply(event)) {
            held.push_back(event);
            blocked.insert(channel);
        }
    }
    // What was held stays at the front, ahead of anything queued before the next step.
    _queue = std::move(held);
}

bool InputSystem::Apply(const RawEvent& event)
{
    switch (event.Kind) {
    case RawKind::Touch: return ApplyTouch(event.Id, event.Phase, event.Value);
    case RawKind::MouseMove:
        // Several moves in one frame add up, so the delta covers the whole path since the last
        // frame.
        _mouseDelta += event.Value - _mousePosition;
        _mousePosition = event.Value;
        if (_buttonsHeld.contains(0))
            ApplyTouch(MouseFingerId, TouchPhase::Moved, _mousePosition);
        return true;
    case RawKind::MouseButton: {
        if (event.Id == 0) {
            // The emulated finger must accept the change too (a press right after a release
            // of the same frame waits).
            Touch* finger = FindTouch(MouseFingerId);
            const bool fingerEndedNow = finger != nullptr && (finger->phase == TouchPhase::Ended ||
                                                              finger->phase == TouchPhase::Canceled);
            // Finger 0 can also be ended by a plain touch event, which the button sets know
            // nothing about. Without this check the button would go down while ApplyTouch refused
            // the finger.
            if (event.Down && fingerEndedNow)
                return false;
        }
        if (!ApplyButton(_buttonsHeld, _buttonsDown, _buttonsUp, event.Id, event.Down))
            return false;
        // The position is the mouse's at the time of applying. Moves don't wait, so a release held
        // over a frame ends the finger wherever the mouse has got to.
        if (event.Id == 0)
            ApplyTouch(MouseFingerId, event.Down ? TouchPhase::Began : TouchPhase::Ended, _mousePosition);
        return true;
    }
    case RawKind::Wheel: _scrollDelta += event.Value; return true;
    case RawKind::Key: return ApplyButton(_keysHeld, _keysDown, _keysUp, event.Id, event.Down);
    }
    return true;
}

// Shared by mouse buttons and keys. False means only "try again next frame"; events that change
// nothing, such as a repeated press or a release of something not held, return true so they are
// dropped.
bool InputSystem::ApplyButton(std::set<int>& held, std::set<int>& down, std::set<int>& up, int id, bool press)
{
    if (press) {
        if (held.contains(id))
            return true; // repeat
        if (up.contains(id))
            return false; // released this frame: the new press is next frame's
        held.insert(id);
        down.insert(id);
        return true;
    }
    if (!held.contains(id))
        return true;
    if (down.contains(id))
        return false; // pressed this frame: the release is next frame's
    held.erase(id);
    up.insert(id);
    return true;
}

// The pointer goes into the touch vector, so it is good only until a touch is added or removed.
Touch* InputSystem::FindTouch(int fingerId)
{
    auto it = std::find_if(_touches.begin(), _touches.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
    return it != _touches.end() ? &*it : nullptr;
}

// Keeps at most one touch per finger id. As in ApplyButton, false asks for a retry next frame,
// while events for a finger that is not down are dropped with true.
bool InputSystem::ApplyTouch(int fingerId, TouchPhase phase, Vector2 position)
{
    Touch* touch = FindTouch(fingerId);
    const bool endedNow =
        touch != nullptr && (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled);
    switch (phase) {
    case TouchPhase::Began:
        if (endedNow)
            return false;
        if (touch != nullptr)
            return ApplyTouch(fingerId, TouchPhase::Moved, position); // already down
        _touches.push_back({fingerId, position, Vector2::zero(), TouchPhase::Began});
        return true;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
        if (touch == nullptr || endedNow)
            return true; // nothing down to move
        // A finger that began this frame keeps its Began phase and zero delta and only changes
        // place: down at x 100 and moved to 120 reads as Began at 120. Later moves add up, so 100
        // to 110 to 130 gives a delta of 30.
        if (touch->phase != TouchPhase::Began) {
            touch->deltaPosition += position - touch->position;
            touch->phase = TouchPhase::Moved;
        }
        touch->position = position;
        return true;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
        if (touch == nullptr || endedNow)
            return true;
        // Ending now would overwrite Began before game code or the UI could see it.
        if (touch->phase == TouchPhase::Began)
            return false;
        touch->deltaPosition += position - touch->position;
        touch->position = position;
        touch->phase = phase;
        return true;
    }
    return true;
}

// Runs after the queue is applied, so a finger gives the UI at most one pointer event per step,
// however many raw moves it had. A stationary finger sends none.
void InputSystem::FeedEventSystem()
{
    auto* events = _world.GetSystem<EventSystem>();
    if (events == nullptr)
        return;
    for (const Touch& touch : _touches) {
        switch (touch.phase) {
        case TouchPhase::Began: events->QueuePointer(touch.fingerId, touch.position, PointerPhase::Began); break;
        case TouchPhase::Moved: events->QueuePointer(touch.fingerId, touch.position, PointerPhase::Moved); break;
        case TouchPhase::Ended: events->QueuePointer(touch.fingerId, touch.position, PointerPhase::Ended); break;
        case TouchPhase::Canceled: events->QueuePointer(touch.fingerId, touch.position, PointerPhase::Canceled); break;
        case TouchPhase::Stationary: break;
        }
    }
}

} // namespace Engine
