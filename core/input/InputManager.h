#pragma once
// The one source of pointer input for gameplay. Touch queries answer false while a screen
// blocks input; the gesture values are never gated (callers check IsTouching first).
#include "core/input/IInputSystem.h"
#include "core/input/ITouchSource.h"
#include "engine/core/Component.h"

#include <memory>

namespace Core::UserInput {

class InputManager : public Engine::Component {
public:
    InputManager();
    ~InputManager() override;

    // The touches the system reads (the device's by default); set before the component wakes.
    void SetTouchSource(const ITouchSource* touches) { _touches = touches; }

    Engine::Vector2 ScreenPosition() const { return _inputSystem ? _inputSystem->ScreenPosition() : Engine::Vector2(); }
    Engine::Vector2 Drag() const { return _inputSystem ? _inputSystem->Drag() : Engine::Vector2(); }
    float Zoom() const { return _inputSystem ? _inputSystem->Zoom() : 0.0f; }
    Engine::Vector2 Pan() const { return _inputSystem ? _inputSystem->Pan() : Engine::Vector2(); }
    bool IsTouching() const { return !_blockInput && _inputSystem && _inputSystem->IsTouching(); }
    bool IsTouchDown() const { return !_blockInput && _inputSystem && _inputSystem->IsTouchDown(); }
    bool IsTouchUp() const { return !_blockInput && _inputSystem && _inputSystem->IsTouchUp(); }

    bool BlockInput() const { return _blockInput; }
    void SetBlockInput(bool value) { _blockInput = value; }

    void Awake() override;
    void Update() override;

private:
    const ITouchSource* _touches = nullptr;
    std::unique_ptr<IInputSystem> _inputSystem;
    bool _blockInput = false;
};

} // namespace Core::UserInput
