#pragma once
// A stage of a job with the job's own state object for it (not a copy).
#include "career/jobs/EGameJobStage.h"
#include "career/jobs/TaskState.h"

namespace Career {

struct TaskStateTypePair {
    EGameJobStage Task = EGameJobStage::ExteriorFoam;
    TaskState* State = nullptr; // owned by the job
};

} // namespace Career
