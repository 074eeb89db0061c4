#pragma once
#include "core/states/AAppState.h"

#include <memory>

namespace Career {
class GameJob;
} // namespace Career

namespace Core::States {

// Closes a finished job. Input: CompletedGameJob, set by the caller, cleared on leave.
class JobCompletedAppState : public AAppState {
public:
    std::shared_ptr<Career::GameJob> CompletedGameJob;

    Engine::Routine OnLeaveState(AAppState* next) override;
};

} // namespace Core::States
