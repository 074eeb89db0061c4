#include "app/autoplay/AutoPlayTouches.h"

#include "engine/input/InputScript.h"
#include "engine/io/Device.h"
#include "engine/render/Camera.h"

namespace App::Autoplay {

namespace {
// A lifted finger and the next touch need a frame between them to read as two touches.
constexpr double GapSeconds = 0.06;
} // namespace

AutoPlayTouches::AutoPlayTouches(Engine::InputScript& script, double now) : _script(script), _cursor(now) {}

AutoPlayTouches& AutoPlayTouches::Tap(Engine::Vector2 point)
{
    _script.Tap(_cursor, point);
    _cursor += GapSeconds;
    _touched = true;
    return *this;
}

AutoPlayTouches& AutoPlayTouches::Drag(Engine::Vector2 from, Engine::Vector2 to, double seconds)
{
    _script.Drag(from, to, _cursor, seconds);
    _cursor += seconds + GapSeconds;
    _touched = true;
    return *this;
}

AutoPlayTouches& AutoPlayTouches::Hold(Engine::Vector2 point, double seconds)
{
    _script.TouchAt(_cursor, 0, Engine::TouchPhase::Began, point);
    _script.TouchAt(_cursor + seconds, 0, Engine::TouchPhase::Ended, point);
    _cursor += seconds + GapSeconds;
    _touched = true;
    return *this;
}

AutoPlayTouches& AutoPlayTouches::Stroke(const std::vector<Engine::Vector2>& points, double legSeconds)
{
    if (points.empty()) return *this;
    // Each leg moves the finger in a few steps so the touch reads as moving every frame.
    constexpr int Steps = 6;
    double at = _cursor;
    _script.TouchAt(at, 0, Engine::TouchPhase::Began, points.front());
    for (size_t i = 1; i < points.size(); ++i) {
        for (int step = 1; step <= Steps; ++step) {
            const float t = static_cast<float>(step) / Steps;
            at += legSeconds / Steps;
            _script.TouchAt(at, 0, Engine::TouchPhase::Moved, points[i - 1] + (points[i] - points[i - 1]) * t);
        }
    }
    at += GapSeconds;
    _script.TouchAt(at, 0, Engine::TouchPhase::Ended, points.back());
    _cursor = at + GapSeconds;
    _touched = true;
    return *this;
}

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
    if (screen.z <= 0.0f || screen.x < 0.0f || screen.y < 0.0f || screen.x > size.x || screen.y > size.y) return false;
    point = {screen.x, screen.y};
    return true;
}

} // namespace App::Autoplay
