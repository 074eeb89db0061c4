#pragma once
// Base of the game's top-level screen states. Entry and leave are routines that run across
// frames; OnUpdate is called once a frame while the state is current and updates are on.
#include "engine/core/Component.h"
#include "engine/routines/Routine.h"

namespace Core::States {

class AAppState : public Engine::Component {
public:
    virtual Engine::Routine OnEnterState(AAppState* previous);
    virtual Engine::Routine OnLeaveState(AAppState* next);
    virtual void OnUpdate() {}
};

} // namespace Core::States
