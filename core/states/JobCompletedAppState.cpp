#include "core/states/JobCompletedAppState.h"

namespace Core::States {

Engine::Routine JobCompletedAppState::OnLeaveState(AAppState* /*next*/)
{
    CompletedGameJob.reset();
    co_return;
}

} // namespace Core::States
