#pragma once
// Runs every started routine: resumes each when its wait is over, at the frame points the World
// calls (after Update, and at the end of the frame).
#include "engine/routines/Routine.h"

#include <memory>
#include <vector>

namespace Engine {

class World;

class RoutineScheduler {
public:
    explicit RoutineScheduler(World& world) : _world(world) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the first step now. With an owner on an inactive object: logs an error and returns a
    // handle that is already finished.
    RoutineHandle Start(Component* owner, Routine routine);
    // A routine owned by nobody (engine services); stopped only by handle or world shutdown.
    RoutineHandle Start(Routine routine) { return Start(nullptr, std::move(routine)); }

    void Stop(const RoutineHandle& handle);
    void StopAll(const Component* owner);
    void StopAllOwnedBy(const std::vector<Component*>& owners);

    // Frame points.
    void ResumeAfterUpdate();
    void ResumeAtEndOfFrame();

    int runningCount() const;

private:
    void Resume(const std::shared_ptr<RoutineState>& state);
    void Finish(const std::shared_ptr<RoutineState>& state);
    void Compact();

    World& _world;
    std::vector<std::shared_ptr<RoutineState>> _routines;
};

} // namespace Engine
