#pragma once
// The game's keys read from the engine's keys of this frame, so the window and a scripted
// timeline drive the back button and the screenshot key alike.
#include "core/input/IKeyboard.h"
#include "engine/input/KeyCode.h"

namespace Core::UserInput {

Engine::KeyCode ToEngineKey(EKeyCode key);

class EngineKeyboard final : public IKeyboard {
public:
    bool GetKeyDown(EKeyCode key) const override;
    bool GetKeyUp(EKeyCode key) const override;
};

} // namespace Core::UserInput
