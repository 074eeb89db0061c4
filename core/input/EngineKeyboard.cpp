#include "core/input/EngineKeyboard.h"

#include "engine/input/Input.h"

namespace Core::UserInput {
namespace {

Engine::KeyCode EngineKey(EKeyCode key)
{
    switch (key) {
    case EKeyCode::Escape: return Engine::KeyCode::Escape;
    case EKeyCode::P: return Engine::KeyCode::P;
    }
    return Engine::KeyCode::None;
}

} // namespace

bool EngineKeyboard::GetKeyDown(EKeyCode key) const
{
    return Engine::Input::GetKeyDown(EngineKey(key));
}

bool EngineKeyboard::GetKeyUp(EKeyCode key) const
{
    return Engine::Input::GetKeyUp(EngineKey(key));
}

} // namespace Core::UserInput
