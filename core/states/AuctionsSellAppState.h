/*
 * A distinct type for AppStatesManager to look up; all behaviour is AAppState's.
 */
#pragma once
#include "core/states/AAppState.h"

namespace Core::States {

class AuctionsSellAppState : public AAppState {
};

} // namespace Core::States
