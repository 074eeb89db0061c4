#pragma once
// Where the scripted player's finger goes: one finger's events on a timeline of unscaled world
// seconds. Headless it feeds the input script; in a window it can be the window's own mouse,
// so the play goes through the window's event path as a person's would.
#include "engine/core/Vector2.h"
#include "engine/input/Touch.h"

#include <memory>

namespace Engine {
class World;
} // namespace Engine

namespace App::Autoplay {

class ITouchTimeline {
public:
    virtual ~ITouchTimeline() = default;
    virtual void TouchAt(double at, Engine::TouchPhase phase, Engine::Vector2 screenPoint) = 0;
    // Called every frame: sends what has come due.
    virtual void Advance(double /*now*/) {}
    virtual bool IsFinished() const = 0;
};

// The input script of the world (made when missing).
std::unique_ptr<ITouchTimeline> MakeScriptTimeline(Engine::World& world);
// SDL mouse events for the game's window: left button down, motion, up.
std::unique_ptr<ITouchTimeline> MakeWindowMouseTimeline();

} // namespace App::Autoplay
