#pragma once
// The touches one move of the scripted player makes, laid end to end on the input script's
// timeline from the moment the move starts. The player looks again when they have all ended.
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <vector>

namespace App::Autoplay {

class ITouchTimeline;

class AutoPlayTouches {
public:
    AutoPlayTouches(ITouchTimeline& timeline, double now);

    AutoPlayTouches& Tap(Engine::Vector2 point);
    AutoPlayTouches& Drag(Engine::Vector2 from, Engine::Vector2 to, double seconds);
    // A finger held still at one point (press-and-hold rings, hold buttons).
    AutoPlayTouches& Hold(Engine::Vector2 point, double seconds);
    // A finger put down, moved through the points (each leg `legSeconds`), then lifted.
    AutoPlayTouches& Stroke(const std::vector<Engine::Vector2>& points, double legSeconds);
    AutoPlayTouches& Wait(double seconds);

    // When the last touch laid so far has ended.
    double EndsAt() const { return _cursor; }
    bool Empty() const { return !_touched; }

    // The screen size, for moves laid out in shares of it.
    static Engine::Vector2 Screen();
    static Engine::Vector2 AtShare(float x, float y);
    // Where a world point shows through the main camera, or false when it is off screen or
    // behind the camera.
    static bool ScreenPointOf(const Engine::Vector3& world, Engine::Vector2& point);

private:
    ITouchTimeline& _timeline;
    double _cursor = 0.0;
    bool _touched = false;
};

} // namespace App::Autoplay
