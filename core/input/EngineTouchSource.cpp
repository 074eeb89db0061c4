/*
 * Copies the engine's touch into the game's own touch type on each request, so the gesture code
 * needs no engine touch type. Nothing is kept between calls.
 */
#include "core/input/EngineTouchSource.h"

#include "engine/input/Input.h"

namespace Core::UserInput {
ETouchPhase ToTouchPhase(Engine::TouchPhase phase)
{
    switch (phase) {
    case Engine::TouchPhase::Began: return ETouchPhase::Began;
    case Engine::TouchPhase::Moved: return ETouchPhase::Moved;
    case Engine::TouchPhase::Stationary: return ETouchPhase::Stationary;
    case Engine::TouchPhase::Ended: return ETouchPhase::Ended;
    case Engine::TouchPhase::Canceled: return ETouchPhase::Canceled;
    }
    // A phase outside the listed ones becomes Canceled, which MobileInputSystem takes as neither a
    // press, a release nor a move.
    return ETouchPhase::Canceled;
}

int EngineTouchSource::TouchCount() const
{
    return Engine::Input::touchCount();
}

TouchInfo EngineTouchSource::GetTouch(int index) const
{
    const Engine::Touch touch = Engine::Input::GetTouch(index);
    TouchInfo info;
    info.Position = touch.position;
    info.DeltaPosition = touch.deltaPosition;
    info.Phase = ToTouchPhase(touch.phase);
    return info;
}

} // namespace Core::UserInput
