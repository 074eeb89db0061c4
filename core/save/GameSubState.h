#pragma once
// How a career system reaches its sub-state of the player's save (one shared_ptr member of
// GameState). A save is repaired once after loading: missing sub-states are made and each
// validates itself. Here a sub-state that is still missing is made, and a self-validating one
// is validated the first time this reader reaches it, not again on later accesses.
//
//     GameSubState<ParkingState> _parking;                         // a member of the system
//     ParkingState& state = _parking.Get(persistent, &GameState::Parking);
#include "core/save/ISelfValidate.h"

#include <memory>
#include <type_traits>

namespace Persistent {

template <typename T>
class GameSubState {
public:
    // Templates over the save manager and GameState, so a system's header needs neither type
    // complete; they are IPersistentManager and GameState.
    template <typename Manager, typename Game>
    T& Get(Manager& persistent, std::shared_ptr<T> Game::*field)
    {
        std::shared_ptr<T>& state = (*persistent.template GetInstance<Game>()).*field;
        if (!state) state = std::make_shared<T>();
        if constexpr (std::is_base_of_v<ISelfValidate, T>) {
            // A replaced sub-state (a new save, a fresh start) is a new object: validated again.
            if (_validated.lock() != state) {
                state->Validate();
                _validated = state;
            }
        }
        return *state;
    }

private:
    std::weak_ptr<T> _validated;
};

} // namespace Persistent
