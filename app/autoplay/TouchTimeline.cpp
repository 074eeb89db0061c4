/*
 * Gives the scripted finger two outlets behind one interface. One hands each event straight to the
 * world's input script; the other queues events itself and posts them as window mouse events when
 * Advance finds them due, so it needs Advance called regularly.
 */
#include "app/autoplay/TouchTimeline.h"

#include "engine/input/InputScript.h"
#include "engine/input/SdlInputSource.h"
#include "engine/io/Device.h"

#include <algorithm>
#include <deque>

namespace App::Autoplay {

namespace {

class ScriptTimeline final : public ITouchTimeline {
public:
    explicit ScriptTimeline(Engine::InputScript& script) : _script(script) {}
    void TouchAt(double at, Engine::TouchPhase phase, Engine::Vector2 point) override { _script.TouchAt(at, 0, phase, point); }
    bool IsFinished() const override { return _script.IsFinished(); }

private:
    // Held by reference and not owned, so the script must outlive this timeline.
    Engine::InputScript& _script;
};

class WindowMouseTimeline final : public ITouchTimeline {
public:
    void TouchAt(double at, Engine::TouchPhase phase, Engine::Vector2 point) override
    {
        // Kept in time order, equal times in the order given.
        const auto later = std::upper_bound(_events.begin(), _events.end(), at, [](double t, const Event& e) { return t < e.At; });
        _events.insert(later, Event{at, phase, point});
    }

    void Advance(double now) override
    {
        // The queue is sorted, so checking the front is enough. A late frame catches up in order:
        // with events at 1.0, 1.1 and 1.3, a call at 1.2 sends the first two.
        while (!_events.empty() && _events.front().At <= now) {
            Send(_events.front());
            _events.pop_front();
        }
    }

    // Also true before anything has been queued.
    bool IsFinished() const override { return _events.empty(); }

private:
    struct Event {
        double At = 0.0;
        Engine::TouchPhase Phase = Engine::TouchPhase::Began;
        Engine::Vector2 Point;
    };

    static void Send(const Event& event)
    {
        // The size is read when the event is sent, not when it was queued.
        const Engine::Vector2 screen(static_cast<float>(Engine::Device::screenWidth()), static_cast<float>(Engine::Device::screenHeight()));
        Engine::PostWindowMouse(event.Phase, event.Point, screen);
    }

    std::deque<Event> _events;
};

} // namespace

std::unique_ptr<ITouchTimeline> MakeScriptTimeline(Engine::World& world)
{
    return std::make_unique<ScriptTimeline>(Engine::InputScript::AddTo(world));
}

std::unique_ptr<ITouchTimeline> MakeWindowMouseTimeline() { return std::make_unique<WindowMouseTimeline>(); }

} // namespace App::Autoplay
