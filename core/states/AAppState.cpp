/*
 * Default entry and leave are coroutines that end without awaiting anything.
 */
#include "core/states/AAppState.h"

namespace Core::States {

Engine::Routine AAppState::OnEnterState(AAppState* /*previous*/) { co_return; }

Engine::Routine AAppState::OnLeaveState(AAppState* /*next*/) { co_return; }

} // namespace Core::States
