/*
 * Translates a game key to the engine's key code, then asks the engine whether that key went down
 * or up.
 */
#include "core/input/EngineKeyboard.h"

#include "engine/input/Input.h"

namespace Core::UserInput {
Engine::KeyCode ToEngineKey(EKeyCode key)
{
    switch (key) {
    case EKeyCode::Escape: return Engine::KeyCode::Escape;
    case EKeyCode::P: return Engine::KeyCode::P;
    case EKeyCode::O: return Engine::KeyCode::O;
    case EKeyCode::F1: return Engine::KeyCode::F1;
    }
    // Reached only by a value outside the enum, since every listed key returns above.
    return Engine::KeyCode::None;
}

bool EngineKeyboard::GetKeyDown(EKeyCode key) const
{
    return Engine::Input::GetKeyDown(ToEngineKey(key));
}

bool EngineKeyboard::GetKeyUp(EKeyCode key) const
{
    return Engine::Input::GetKeyUp(ToEngineKey(key));
}

} // namespace Core::UserInput
