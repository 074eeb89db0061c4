#pragma once
// Counts the open loading tasks until the loading overlay takes the job over; logs when the
// last one ends so a headless run shows the boot's end.
#include "core/boot/ILoadingTasks.h"
#include "engine/routines/Routine.h"

#include <memory>

namespace Core::Boot {

class LoadingTasksCounter : public ILoadingTasks {
public:
    ~LoadingTasksCounter() override { *_alive = false; }

    void TaskStarted() override;
    void TaskCompleted() override;
    void ScheduleTaskCompletion(double seconds) override;

    int openTasks() const { return _taskCounter; }

private:
    static Engine::Routine Co_CompleteAfter(std::weak_ptr<bool> alive, LoadingTasksCounter* self, double seconds);

    int _taskCounter = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Core::Boot
