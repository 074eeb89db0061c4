/*
 * Picks the touch source once in Awake and advances the gesture system once per Update.
 */
#include "core/input/InputManager.h"

#include "core/input/EngineTouchSource.h"
#include "core/input/InputSystemFactory.h"

namespace Core::UserInput {
namespace {

const EngineTouchSource& DeviceTouches()
{
    // Lives until the program exits, because the input system keeps a reference to it.
    static const EngineTouchSource touches;
    return touches;
}

} // namespace

InputManager::InputManager() = default;
InputManager::~InputManager() = default;

void InputManager::Awake()
{
    _inputSystem = InputSystemFactory::Create(_touches ? *_touches : DeviceTouches());
}

void InputManager::Update()
{
    if (_inputSystem)
        _inputSystem->Tick();
}

} // namespace Core::UserInput
