#include "core/routines/RoutinesManager.h"

namespace Core::Routines {

std::shared_ptr<ManagedRoutine> RoutinesManager::StartManagedRoutine(Engine::Routine routine)
{
    auto handle = std::make_shared<ManagedRoutine>();
    // The first step runs inside this call, so a short routine may already have set Finished
    // before RoutineCancel is assigned; Stop then returns early.
    Engine::RoutineHandle running = StartRoutine(Co_Wrapper(std::move(routine), handle));
    handle->RoutineCancel = std::make_unique<RoutineCancel>(*this, std::move(running));
    return handle;
}

Engine::Routine RoutinesManager::Co_Wrapper(Engine::Routine routine, std::weak_ptr<ManagedRoutine> handle)
{
    co_await std::move(routine);
    // The weak pointer keeps the coroutine from owning the handle, which callers may have dropped
    // by now.
    if (auto managed = handle.lock()) managed->Finished = true;
}

void RoutinesManager::RoutineCancel::Cancel()
{
    if (_manager) _manager->StopRoutine(_handle);
}

} // namespace Core::Routines
