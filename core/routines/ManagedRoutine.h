#pragma once
// The handle of a routine started through RoutinesManager: finished when the routine ended by
// itself or was stopped.
#include "core/routines/IRoutineCancel.h"

#include <memory>

namespace Core::Routines {

class ManagedRoutine {
public:
    bool Finished = false;
    std::unique_ptr<IRoutineCancel> RoutineCancel;

    // Cancels the routine unless it has finished; harmless when called again.
    void Stop()
    {
        if (Finished) return;
        if (RoutineCancel) RoutineCancel->Cancel();
        Finished = true;
    }
};

} // namespace Core::Routines
