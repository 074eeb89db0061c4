#pragma once
// The level-chest screens: one chest opened with a tap, and a chest that opens into a row.
#include "engine/di/Template.h"

namespace Content {

Engine::Template ClaimRewardSingleTemplate();
Engine::Template ClaimRewardsChoiceTemplate(int chests);

} // namespace Content
