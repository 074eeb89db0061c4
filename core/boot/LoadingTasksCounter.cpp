/*
 * Keeps a count of open tasks, raised by TaskStarted and lowered by TaskCompleted, either directly
 * or from a delayed routine.
 */
#include "core/boot/LoadingTasksCounter.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Core::Boot {

void LoadingTasksCounter::TaskStarted()
{
    ++_taskCounter;
}

void LoadingTasksCounter::TaskCompleted()
{
    // A completion with nothing open gives -1, put back to 0 so that the next start counts as 1.
    if (--_taskCounter <= 0) {
        _taskCounter = 0;
        Engine::Log::Info("[LoadingScreen] every loading task ended");
    }
}

void LoadingTasksCounter::ScheduleTaskCompletion(double seconds)
{
    if (Engine::World* world = Engine::World::Current())
        world->routines().Start(Co_CompleteAfter(_alive, this, seconds));
    else
        TaskCompleted();
}

// Static, with a weak pointer to check first, because the counter may be destroyed during the
// wait.
Engine::Routine LoadingTasksCounter::Co_CompleteAfter(std::weak_ptr<bool> alive, LoadingTasksCounter* self, double seconds)
{
    co_await Engine::WaitForSeconds(static_cast<float>(seconds));
    if (!alive.expired()) self->TaskCompleted();
}

} // namespace Core::Boot
