#pragma once
// Base of every detailing stage: a scene behaviour under the detailing state's object and a
// state of its stage machine. The driver hands it the job's car and job before entering it,
// reads Progress for the stage strip and moves on in the same update once Completed is set.
#include "core/fsm/IState.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>

namespace Career {
class GameJob;
} // namespace Career
namespace Cars {
class Car;
} // namespace Cars

namespace Detailing::DetailingStates {

class ADetailingState : public Engine::Component, public Core::FSM::IState {
public:
    Engine::Ref<Cars::Car> TargetCar;
    std::shared_ptr<Career::GameJob> TargetGameJob;
    bool Completed = false;
    float Progress = 0.0f; // 0..1

    // Stages call the base step first.
    void OnEnterState(Core::FSM::IState* previous) override;
    void OnLeaveState(Core::FSM::IState* next) override;
    void OnUpdate() override;
    // Finishes the stage at once.
    virtual void Skip() = 0;

protected:
    void FinishAtOnce()
    {
        Progress = 1.0f;
        Completed = true;
    }
};

} // namespace Detailing::DetailingStates
