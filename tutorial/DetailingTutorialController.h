#pragma once
// The detailing hints (label and hand pointer over the car). No hint kind is authored yet, so
// there is never a hint up for Exit to hide.
#include "engine/core/Component.h"

namespace Tutorial {

class DetailingTutorialController : public Engine::Component {
public:
    // Hides the current hint and its label.
    void Exit() {}
};

} // namespace Tutorial
