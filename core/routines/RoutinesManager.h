#pragma once
// Runs routines for plain classes on a shared object of its own, each stoppable through the
// handle it returns.
#include "core/routines/ManagedRoutine.h"
#include "engine/core/Component.h"
#include "engine/routines/Routine.h"

#include <memory>

namespace Core::Routines {

class RoutinesManager : public Engine::Component {
public:
    // Starts at once (the routine's first step runs inside the call).
    std::shared_ptr<ManagedRoutine> StartManagedRoutine(Engine::Routine routine);

    class RoutineCancel : public IRoutineCancel {
    public:
        RoutineCancel(RoutinesManager& manager, Engine::RoutineHandle handle)
            : _manager(&manager), _handle(std::move(handle))
        {
        }
        void Cancel() override;

    private:
        Engine::Ref<RoutinesManager> _manager;
        Engine::RoutineHandle _handle;
    };

private:
    static Engine::Routine Co_Wrapper(Engine::Routine routine, std::weak_ptr<ManagedRoutine> handle);
};

} // namespace Core::Routines
