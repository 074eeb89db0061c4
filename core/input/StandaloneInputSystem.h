/*
 * Everything but the pan is read from the mouse source at the time of the call. The pan is stored
 * by Tick and keeps its value until the next one.
 */
#pragma once
// Mouse input shaped like the touch system: left button touches, right button pans.
#include "core/input/IInputSystem.h"
#include "core/input/ITouchSource.h"

namespace Core::UserInput {

class StandaloneInputSystem final : public IInputSystem {
public:
    explicit StandaloneInputSystem(const IMouseSource& mouse) : _mouse(mouse) {}

    Engine::Vector2 ScreenPosition() const override { return _mouse.MousePosition(); }
    // Reports the movement whether or not a button is held, so callers must check IsTouching
    // themselves.
    Engine::Vector2 Drag() const override
    {
        return Engine::Vector2(_mouse.GetAxis("Mouse X"), _mouse.GetAxis("Mouse Y"));
    }
    float Zoom() const override { return _mouse.GetAxis("Mouse ScrollWheel"); }
    Engine::Vector2 Pan() const override { return _pan; }
    // Button 1 is the right one; releasing it clears the pan at the next Tick.
    void Tick() override { _pan = _mouse.GetMouseButton(1) ? Drag() : Engine::Vector2(); }
    bool IsTouching() const override { return _mouse.GetMouseButton(0); }
    bool IsTouchDown() const override { return _mouse.GetMouseButtonDown(0); }
    bool IsTouchUp() const override { return _mouse.GetMouseButtonUp(0); }

private:
    const IMouseSource& _mouse;
    Engine::Vector2 _pan;
};

} // namespace Core::UserInput
