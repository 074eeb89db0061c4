#pragma once
// The engine's mouse of this frame, for the desktop input system: position, movement as the
// "Mouse X" / "Mouse Y" axes, the wheel as "Mouse ScrollWheel", and the buttons.
#include "core/input/ITouchSource.h"

namespace Core::UserInput {

class EngineMouseSource final : public IMouseSource {
public:
    Engine::Vector2 MousePosition() const override;
    // Unknown axis names read 0.
    float GetAxis(const char* name) const override;
    bool GetMouseButton(int button) const override;
    bool GetMouseButtonDown(int button) const override;
    bool GetMouseButtonUp(int button) const override;
};

} // namespace Core::UserInput
