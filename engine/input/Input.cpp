/*
 * Answers each static query from the InputSystem of whichever world is current at the moment of
 * the call. Nothing is cached here, so a change of current world shows in the next call. With no
 * world or no system the answer is zero, false or a default touch.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

namespace Engine {

int Input::touchCount()
{
    auto* input = InputSystem::Current();
    return input != nullptr ? static_cast<int>(input->touches().size()) : 0;
}

// The index is a place in this frame's touch list, not a finger id, and a finger's index can drop
// once an earlier touch is removed. With two touches, 0 and 1 are valid and 2 gives a default
// touch.
Touch Input::GetTouch(int index)
{
    auto* input = InputSystem::Current();
    if (input == nullptr || index < 0 || index >= static_cast<int>(input->touches().size()))
        return {};
    return input->touches()[static_cast<size_t>(index)];
}

Vector2 Input::mousePosition()
{
    auto* input = InputSystem::Current();
    return input != nullptr ? input->mousePosition() : Vector2::zero();
}

Vector2 Input::mouseDelta()
{
    auto* input = InputSystem::Current();
    return input != nullptr ? input->mouseDelta() : Vector2::zero();
}

Vector2 Input::mouseScrollDelta()
{
    auto* input = InputSystem::Current();
    return input != nullptr ? input->mouseScrollDelta() : Vector2::zero();
}

bool Input::GetMouseButton(int button)
{
    auto* input = InputSystem::Current();
    return input != nullptr && input->GetMouseButton(button);
}

bool Input::GetMouseButtonDown(int button)
{
    auto* input = InputSystem::Current();
    return input != nullptr && input->GetMouseButtonDown(button);
}

bool Input::GetMouseButtonUp(int button)
{
    auto* input = InputSystem::Current();
    return input != nullptr && input->GetMouseButtonUp(button);
}

bool Input::GetKey(KeyCode key)
{
    auto* input = InputSystem::Current();
    return input != nullptr && input->GetKey(key);
}

bool Input::GetKeyDown(KeyCode key)
{
    auto* input = InputSystem::Current();
    return input != nullptr && input->GetKeyDown(key);
}

bool Input::GetKeyUp(KeyCode key)
{
    auto* input = InputSystem::Current();
    return input != nullptr && input->GetKeyUp(key);
}

} // namespace Engine
