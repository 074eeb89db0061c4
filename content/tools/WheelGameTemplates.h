#pragma once
// The rim-holes game's object: the game with its own canvas above the screens' (the detailing
// panel would otherwise catch the touches on its buttons) and the hold button it puts over
// each hole.
#include "engine/di/Template.h"

namespace Content::Tools {

class WheelGameTemplates {
public:
    static Engine::Template RimHolesMiniGameTemplate();
    static Engine::Template HoldButtonTemplate();
};

} // namespace Content::Tools
