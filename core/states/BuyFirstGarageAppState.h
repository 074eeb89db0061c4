#pragma once
#include "core/states/AAppState.h"

namespace Core::States {

class BuyFirstGarageAppState : public AAppState {
};

} // namespace Core::States
