#pragma once
// Where the scripted player puts its finger for a car element: on the element's screen point,
// or below it by the tools' aim offset so that a tool aims at the element.
#include "engine/core/Vector2.h"

namespace Cars::CarElements {
class ICarElementCameraTarget;
}

namespace App::Autoplay {

class AutoPlayTouches;

class ElementAim {
public:
    // Let the element camera settle on a new element and the tool's input block pass.
    static constexpr double SettleSeconds = 0.5;

    // False while the element is off the screen.
    static bool PointOn(const Cars::CarElements::ICarElementCameraTarget& element, Engine::Vector2& point);
    static bool FingerFor(const Cars::CarElements::ICarElementCameraTarget& element, Engine::Vector2& finger);
    // Quick strokes back and forth through the point, `half` of the screen's width either side.
    static void Rub(AutoPlayTouches& touches, Engine::Vector2 at, float half, int strokes);
};

} // namespace App::Autoplay
