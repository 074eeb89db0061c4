#pragma once
// Stops one managed routine.

namespace Core::Routines {

class IRoutineCancel {
public:
    virtual ~IRoutineCancel() = default;
    virtual void Cancel() = 0;
};

} // namespace Core::Routines
