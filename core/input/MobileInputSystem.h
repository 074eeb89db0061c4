#pragma once
// Touch gestures: a one-finger drag, a two-finger pan (fingers moving the same way) and a
// two-finger pinch zoom; all recomputed by every Tick.
#include "core/input/IInputSystem.h"
#include "core/input/ITouchSource.h"

namespace Core::UserInput {

class MobileInputSystem final : public IInputSystem {
public:
    static constexpr float PanFactor = -0.1f;
    static constexpr float ZoomFactor = 0.01f;
    static constexpr float DragFactor = 0.1f;
    static constexpr float SameDirectionDot = 0.9f;

    explicit MobileInputSystem(const ITouchSource& touches) : _touches(touches) {}

    Engine::Vector2 ScreenPosition() const override;
    Engine::Vector2 Drag() const override { return _drag; }
    float Zoom() const override { return _zoom; }
    Engine::Vector2 Pan() const override { return _pan; }
    void Tick() override;
    bool IsTouching() const override;
    bool IsTouchDown() const override;
    bool IsTouchUp() const override;

private:
    const ITouchSource& _touches;
    Engine::Vector2 _drag;
    float _zoom = 0.0f;
    Engine::Vector2 _pan;
};

} // namespace Core::UserInput
