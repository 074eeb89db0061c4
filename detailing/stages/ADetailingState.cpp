#include "detailing/stages/ADetailingState.h"

namespace Detailing::DetailingStates {

void ADetailingState::OnEnterState(Core::FSM::IState* /*previous*/) {}

void ADetailingState::OnLeaveState(Core::FSM::IState* /*next*/) {}

void ADetailingState::OnUpdate() {}

} // namespace Detailing::DetailingStates
