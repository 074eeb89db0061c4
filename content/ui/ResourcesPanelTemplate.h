#pragma once
#include "engine/di/Template.h"

namespace Content {

// The resources bar: a compact strip (gold, premium) and a large one (gold, premium, likes),
// each counter a dark pill with its icon, its amount (six digits fit) and, for the currencies,
// the shop's plus sign.
Engine::Template ResourcesPanelTemplate();

} // namespace Content
