#pragma once
// A state of a FiniteStateMachine: plain calls that finish before they return.

namespace Core::FSM {

class IState {
public:
    virtual ~IState() = default;
    virtual void OnEnterState(IState* previous) = 0;
    virtual void OnLeaveState(IState* next) = 0;
    virtual void OnUpdate() = 0;
};

} // namespace Core::FSM
