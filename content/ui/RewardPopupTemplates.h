#pragma once
#include "engine/di/Template.h"

namespace Content {

// The generic payout popup: a dimming tint and a card with the reward and an accept button.
Engine::Template GenericPayoutPopupTemplate();

} // namespace Content
