#pragma once
// The engine's touches of this frame (the window's fingers, the mouse as finger 0, or a
// scripted timeline), as the touch system reads them.
#include "core/input/ITouchSource.h"
#include "engine/input/Touch.h"

namespace Core::UserInput {

ETouchPhase ToTouchPhase(Engine::TouchPhase phase);

class EngineTouchSource final : public ITouchSource {
public:
    int TouchCount() const override;
    TouchInfo GetTouch(int index) const override;
};

} // namespace Core::UserInput
