#pragma once
// The detailing hints' overlay: its own canvas above the game's UI that takes no touches, with
// the hand and its clips, the upward hand, the caption under the hand and the label.
#include "engine/di/Template.h"

namespace Content {

Engine::Template DetailingTutorialTemplate();

} // namespace Content
