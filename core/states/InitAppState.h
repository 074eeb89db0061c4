#pragma once
#include "core/states/AAppState.h"

namespace Core::States {

class InitAppState : public AAppState {
};

} // namespace Core::States
