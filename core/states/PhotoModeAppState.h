#pragma once
#include "core/states/AAppState.h"

namespace Core::States {

class PhotoModeAppState : public AAppState {
};

} // namespace Core::States
