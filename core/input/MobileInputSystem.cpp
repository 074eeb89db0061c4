/*
 * Tick turns the touches into a stored drag, pan or zoom, while the position and press queries
 * read the touch source directly. One finger can only drag and two can only pan or zoom; with
 * three or more, all gestures are zero.
 */
#include "core/input/MobileInputSystem.h"

namespace Core::UserInput {

Engine::Vector2 MobileInputSystem::ScreenPosition() const
{
    return _touches.TouchCount() > 0 ? _touches.GetTouch(0).Position : Engine::Vector2();
}

bool MobileInputSystem::IsTouching() const
{
    return _touches.TouchCount() > 0;
}

bool MobileInputSystem::IsTouchDown() const
{
    return _touches.TouchCount() > 0 && _touches.GetTouch(0).Phase == ETouchPhase::Began;
}

bool MobileInputSystem::IsTouchUp() const
{
    return _touches.TouchCount() > 0 && _touches.GetTouch(0).Phase == ETouchPhase::Ended;
}

void MobileInputSystem::Tick()
{
    const int count = _touches.TouchCount();
    _zoom = 0.0f;
    _pan = Engine::Vector2();
    if (count == 2) {
        const TouchInfo t0 = _touches.GetTouch(0);
        const TouchInfo t1 = _touches.GetTouch(1);
        if (t0.Phase == ETouchPhase::Moved || t1.Phase == ETouchPhase::Moved) {
            const Engine::Vector2 q0 = t0.Position - t0.DeltaPosition;
            const Engine::Vector2 q1 = t1.Position - t1.DeltaPosition;
            const float c = Engine::Vector2::Dot(t0.DeltaPosition.normalized(), t1.DeltaPosition.normalized());
            // Fingers moving by (10, 0) and (8, 0) give a dot of 1, so the midpoint's move of 9
            // pixels pans by -0.9. Otherwise the distance counts: spreading from 100 to 120 pixels
            // gives (100 - 120) * 0.01 = -0.2, a negative zoom.
            if (c > SameDirectionDot)
                _pan = ((t0.Position + t1.Position) / 2.0f - (q0 + q1) / 2.0f) * PanFactor;
            else
                _zoom = ((q0 - q1).magnitude() - (t0.Position - t1.Position).magnitude()) * ZoomFactor;
        }
    }
    _drag = Engine::Vector2();
    if (count == 1) {
        const TouchInfo t0 = _touches.GetTouch(0);
        if (t0.Phase == ETouchPhase::Moved)
            _drag = t0.DeltaPosition * DragFactor;
    }
}

} // namespace Core::UserInput
