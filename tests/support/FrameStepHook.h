#pragma once
// Runs a test's action once at a chosen point of the next frame, so a table can ask "a thing
// made at this step of frame N: when does it first act?" for every step of the frame.
#include "engine/core/World.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine::Testing {

class FrameStepHook {
public:
    enum class Point {
        BetweenFrames,   // before the frame begins (test code, a scene builder)
        PollInput,       // step 2: input handlers, HTTP completions
        Start,           // step 3
        UIEvents,        // step 4
        Update,          // step 5
        RoutineResume,   // step 5, a routine resuming after Update
        AfterUpdate,     // step 5, the systems after routines (before tweens advance)
        LateUpdate,      // step 6
        AfterLateUpdate, // step 6, the systems after LateUpdate
        Render,          // step 7
        EndOfFrameWait,  // step 8, a routine waiting for the end of the frame
        EndOfFrame,      // step 8, end-of-frame listeners
    };
    struct Named {
        Point point;
        std::string name;
    };
    static const std::vector<Named>& AllPoints();

    // Adds the hook's system and its started host object; call before the tween manager or any
    // other system is made, so the hook runs first in each step.
    explicit FrameStepHook(World& world);
    ~FrameStepHook();
    FrameStepHook(const FrameStepHook&) = delete;
    FrameStepHook& operator=(const FrameStepHook&) = delete;

    // Runs action at point of the next Tick (BetweenFrames: now).
    void Arm(Point point, std::function<void()> action);

private:
    class HookSystem;
    class HookComponent;

    HookSystem* _system = nullptr;
    HookComponent* _host = nullptr;
};

} // namespace Engine::Testing
