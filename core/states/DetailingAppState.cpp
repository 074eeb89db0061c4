#include "core/states/DetailingAppState.h"

namespace Core::States {

Engine::Routine DetailingAppState::OnLeaveState(AAppState* /*next*/)
{
    Specification.reset();
    co_return;
}

} // namespace Core::States
