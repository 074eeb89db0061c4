#pragma once
// The stage of interior elements. Its tools and rules join with the stage's own work; until then it
// finishes only when skipped.
#include "detailing/stages/ADetailingState.h"

namespace Detailing::DetailingStates {

class CleanInteriorElementsState : public ADetailingState {
public:
    void Skip() override { FinishAtOnce(); }
};

} // namespace Detailing::DetailingStates
