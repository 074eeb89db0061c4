#pragma once
#include "engine/routines/Routine.h"

namespace Engine {
class CanvasGroup;
} // namespace Engine

namespace Utils {

class CanvasGroupUtils {
public:
    // Fades the group's alpha from where it is to `alpha` over `duration` seconds of game time,
    // ending exactly on `alpha`; a duration of 0 or less sets it at once.
    static Engine::Routine Fade(Engine::CanvasGroup& group, float alpha, float duration);
};

} // namespace Utils
