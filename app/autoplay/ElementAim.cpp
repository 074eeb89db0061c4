/*
 * Converts an element's world centre into the point a finger should press, and lays rubbing
 * strokes around such a point. FingerFor starts from PointOn and lowers the result by a share of
 * the screen's height.
 */
#include "app/autoplay/ElementAim.h"

#include "app/autoplay/AutoPlayTouches.h"
#include "car/elements/ICarElementCameraTarget.h"
#include "detailing/tools/ADetailingTool.h"

namespace App::Autoplay {

namespace {
constexpr double StrokeSeconds = 0.3;
} // namespace

bool ElementAim::PointOn(const Cars::CarElements::ICarElementCameraTarget& element, Engine::Vector2& point)
{
    return AutoPlayTouches::ScreenPointOf(element.GetWorldCenter(), point);
}

bool ElementAim::FingerFor(const Cars::CarElements::ICarElementCameraTarget& element, Engine::Vector2& finger)
{
    Engine::Vector2 point;
    if (!PointOn(element, point))
        return false;
    finger = point - Engine::Vector2(0.0f, AutoPlayTouches::Screen().y * Detailing::Tools::ADetailingTool::VerticalOffset);
    // An element near the bottom edge can be in view while the lowered finger is not; `finger` is
    // already written then, so go by the result.
    return finger.y >= 0.0f;
}

void ElementAim::Rub(AutoPlayTouches& touches, Engine::Vector2 at, float half, int strokes)
{
    const Engine::Vector2 side(AutoPlayTouches::Screen().x * half, 0.0f);
    // Alternating directions start each drag on the side where the last one lifted.
    for (int i = 0; i < strokes; ++i) {
        if (i % 2 == 0)
            touches.Drag(at - side, at + side, StrokeSeconds);
        else
            touches.Drag(at + side, at - side, StrokeSeconds);
    }
}

} // namespace App::Autoplay
