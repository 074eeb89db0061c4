/*
 * Turns taps, holds and strokes into timed Began, Moved and Ended events on the timeline.
 * `_cursor` is the time the next gesture starts: each gesture writes its events from there, then
 * moves it past the lift and a gap, so chained calls play one after another. The static helpers
 * work out the screen points to touch.
 */
#include "app/autoplay/AutoPlayTouches.h"

#include "app/autoplay/TouchTimeline.h"
#include "engine/io/Device.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace App::Autoplay {

namespace {
using Engine::TouchPhase;
// A moving finger reports a position every frame; a lifted finger and the next touch need a
// frame between them to read as two touches.
constexpr double FrameSeconds = 1.0 / 60.0;
constexpr double GapSeconds = 0.06;
} // namespace

AutoPlayTouches::AutoPlayTouches(ITouchTimeline& timeline, double now) : _timeline(timeline), _cursor(now) {}

AutoPlayTouches& AutoPlayTouches::Tap(Engine::Vector2 point)
{
    _timeline.TouchAt(_cursor, TouchPhase::Began, point);
    _timeline.TouchAt(_cursor + FrameSeconds, TouchPhase::Ended, point);
    // Started at 0 s, a tap lifts at about 0.017 s and the next gesture begins at about 0.077 s.
    _cursor += FrameSeconds + GapSeconds;
    _touched = true;
    return *this;
}

AutoPlayTouches& AutoPlayTouches::Drag(Engine::Vector2 from, Engine::Vector2 to, double seconds)
{
    return Stroke({from, to}, seconds);
}

AutoPlayTouches& AutoPlayTouches::Hold(Engine::Vector2 point, double seconds)
{
    _timeline.TouchAt(_cursor, TouchPhase::Began, point);
    _timeline.TouchAt(_cursor + seconds, TouchPhase::Ended, point);
    _cursor += seconds + GapSeconds;
    _touched = true;
    return *this;
}

AutoPlayTouches& AutoPlayTouches::Stroke(const std::vector<Engine::Vector2>& points, double legSeconds)
{
    // No points means no touch: the cursor and the touched flag stay as they were.
    if (points.empty()) return *this;
    double at = _cursor;
    _timeline.TouchAt(at, TouchPhase::Began, points.front());
    // Rounds to the nearest whole frame: a 0.35 s leg gets 21 steps. A leg shorter than a frame
    // still gets one, which keeps the divisions below away from zero.
    const int steps = std::max(1, static_cast<int>(legSeconds / FrameSeconds + 0.5));
    for (size_t i = 1; i < points.size(); ++i) {
        for (int step = 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            at += legSeconds / steps;
            // `t` ends at 1, so each leg finishes on its own end point, where the next one starts.
            _timeline.TouchAt(at, TouchPhase::Moved, points[i - 1] + (points[i] - points[i - 1]) * t);
        }
    }
    at += FrameSeconds;
    _timeline.TouchAt(at, TouchPhase::Ended, points.back());
    _cursor = at + GapSeconds;
    _touched = true;
    return *this;
}

// Moves only the cursor, so a sequence of nothing but waits still counts as Empty().
AutoPlayTouches& AutoPlayTouches::Wait(double seconds)
{
    _cursor += seconds;
    return *this;
}

Engine::Vector2 AutoPlayTouches::Screen()
{
    return {static_cast<float>(Engine::Device::screenWidth()), static_cast<float>(Engine::Device::screenHeight())};
}

Engine::Vector2 AutoPlayTouches::AtShare(float x, float y)
{
    const Engine::Vector2 screen = Screen();
    return {screen.x * x, screen.y * y};
}

bool AutoPlayTouches::ScreenPointOf(const Engine::Vector3& world, Engine::Vector2& point)
{
    const Engine::Camera* camera = Engine::Camera::main();
    if (!camera) return false;
    const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
    const Engine::Vector2 size = Screen();
    // Depth is tested too, because a point behind the camera can still project inside the screen.
    // On false, `point` is not written.
    if (screen.z <= 0.0f || screen.x < 0.0f || screen.y < 0.0f || screen.x > size.x || screen.y > size.y) return false;
    point = {screen.x, screen.y};
    return true;
}

} // namespace App::Autoplay
