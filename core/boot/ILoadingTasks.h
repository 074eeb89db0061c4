#pragma once
// What the boot needs of the loading overlay: loading work reported as tasks. The overlay
// shows while a task is open.
namespace Core::Boot {

class ILoadingTasks {
public:
    virtual ~ILoadingTasks() = default;
    virtual void TaskStarted() = 0;
    virtual void TaskCompleted() = 0;
    // Ends one task after that many seconds of game time.
    virtual void ScheduleTaskCompletion(double seconds) = 0;
};

} // namespace Core::Boot
