#pragma once
// Turns the device's touches (or the mouse) into one frame's pointer values and gestures.
#include "engine/core/Vector2.h"

namespace Core::UserInput {

class IInputSystem {
public:
    virtual ~IInputSystem() = default;
    virtual Engine::Vector2 ScreenPosition() const = 0;
    virtual Engine::Vector2 Drag() const = 0;
    virtual float Zoom() const = 0;
    virtual Engine::Vector2 Pan() const = 0;
    virtual void Tick() = 0;
    virtual bool IsTouching() const = 0;
    virtual bool IsTouchDown() const = 0;
    virtual bool IsTouchUp() const = 0;
};

} // namespace Core::UserInput
