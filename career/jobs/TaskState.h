#pragma once
// The state of one job stage: whether it belongs to the job and whether it was finished.
#include "engine/serialize/JsonFields.h"

namespace Career {

struct TaskState {
    bool Enable = false;
    bool Completed = false;

    // Pending: part of the job and not yet played to its end.
    bool IsPending() const { return Enable && !Completed; }
    TaskState DeepCopy() const { return *this; }
    bool operator==(const TaskState&) const = default;
};
DETAILER_SERIALIZE(TaskState, Enable, Completed)

} // namespace Career
