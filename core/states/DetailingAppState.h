#pragma once
#include "core/states/AAppState.h"
#include "core/states/DetailingStateSpecification.h"

#include <memory>

namespace Core::States {

// The state in which a car is worked on. Input: Specification, set by the caller before the
// state is requested, cleared on leave.
class DetailingAppState : public AAppState {
public:
    std::shared_ptr<DetailingStateSpecification> Specification;

    Engine::Routine OnLeaveState(AAppState* next) override;
};

} // namespace Core::States
