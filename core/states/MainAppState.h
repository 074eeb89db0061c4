#pragma once
#include "core/states/AAppState.h"

namespace Core::States {

class MainAppState : public AAppState {
};

} // namespace Core::States
