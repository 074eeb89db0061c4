#pragma once
// The stage of paint scratches. Its tools and rules join with the stage's own work; until then it
// finishes only when skipped.
#include "detailing/stages/ADetailingState.h"

namespace Detailing::DetailingStates {

class RemoveScratchesState : public ADetailingState {
public:
    void Skip() override { FinishAtOnce(); }
};

} // namespace Detailing::DetailingStates
