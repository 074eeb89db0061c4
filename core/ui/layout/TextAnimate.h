#pragma once
// Counts a number up or down one step every 0.1 s for a label.
#include "engine/routines/Routine.h"

#include <functional>

namespace UI {

class TextAnimate {
public:
    static constexpr float StepSeconds = 0.1f;
    // onTextUpdate(value, direction): each shown value and the step direction (+1, -1, or 0).
    static Engine::Routine Co_AnimateValue(int start, int end, std::function<void(int, int)> onTextUpdate);
};

} // namespace UI
