#pragma once
// The frame's input state. Sources queue raw events (finger, mouse, wheel, key) during the
// input step; the system turns them into touches with phases and key edges. A finger's Began
// and Ended never fall in the same frame, nor a key's down and up: the later event waits for
// the next frame. The left mouse button is finger 0. Touches are fed to the UI event system
// when the world has one.
#include "engine/core/WorldSystem.h"
#include "engine/input/IInputSource.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Engine {

class World;

class InputSystem final : public IWorldSystem {
public:
    static constexpr int MouseFingerId = 0;
    static constexpr int MouseButtonCount = 3; // left, right, middle

    explicit InputSystem(World& world) : _world(world) {}
    static InputSystem& Of(World& world);      // adds one when missing
    static InputSystem* Current();             // the current world's, or nullptr

    IInputSource& AddSource(std::unique_ptr<IInputSource> source);
    World& world() const { return _world; }

    // -- raw events, applied at the next input step (or held for a later one)
    void QueueTouch(int fingerId, TouchPhase phase, Vector2 position); // Began, Moved, Ended, Canceled
    void QueueMouseMove(Vector2 position);
    void QueueMouseButton(int button, bool down);
    void QueueWheel(Vector2 delta);
    void QueueKey(KeyCode key, bool down);

    void OnPollInput() override;

    // -- this frame's state
    const std::vector<Touch>& touches() const { return _touches; }
    Vector2 mousePosition() const { return _mousePosition; }
    Vector2 mouseDelta() const { return _mouseDelta; }
    Vector2 mouseScrollDelta() const { return _scrollDelta; }
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    bool GetKey(KeyCode key) const { return _keysHeld.contains(static_cast<int>(key)); }
    bool GetKeyDown(KeyCode key) const { return _keysDown.contains(static_cast<int>(key)); }
    bool GetKeyUp(KeyCode key) const { return _keysUp.contains(static_cast<int>(key)); }

private:
    enum class RawKind { Touch, MouseMove, MouseButton, Wheel, Key };
    struct RawEvent {
        RawKind Kind;
        int Id = 0; // finger, mouse button or key
        bool Down = false;
        TouchPhase Phase = TouchPhase::Began;
        Vector2 Value;
    };

    void BeginFrame();
    void ApplyQueued();
    bool Apply(const RawEvent& event); // false: must wait for the next frame
    bool ApplyTouch(int fingerId, TouchPhase phase, Vector2 position);
    bool ApplyButton(std::set<int>& held, std::set<int>& down, std::set<int>& up, int id, bool press);
    Touch* FindTouch(int fingerId);
    void FeedEventSystem();
    static std::string ChannelOf(const RawEvent& event);

    World& _world;
    std::vector<std::unique_ptr<IInputSource>> _sources;
    std::deque<RawEvent> _queue;
    std::vector<Touch> _touches;
    Vector2 _mousePosition;
    Vector2 _mouseDelta;
    Vector2 _scrollDelta;
    std::set<int> _buttonsHeld, _buttonsDown, _buttonsUp;
    std::set<int> _keysHeld, _keysDown, _keysUp; // KeyCode values
};

} // namespace Engine
