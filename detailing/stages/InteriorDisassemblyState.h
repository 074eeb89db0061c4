#pragma once
// The stage of interior disassembly. Its tools and rules join with the stage's own work; until then it
// finishes only when skipped.
#include "detailing/stages/ADetailingState.h"

namespace Detailing::DetailingStates {

class InteriorDisassemblyState : public ADetailingState {
public:
    void Skip() override { FinishAtOnce(); }
};

} // namespace Detailing::DetailingStates
