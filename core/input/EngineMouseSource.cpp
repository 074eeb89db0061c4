/*
 * Answers mouse queries straight from the engine's input and keeps no state. Axis names are
 * matched by exact text, each picking one component of the movement or scroll vector.
 */
#include "core/input/EngineMouseSource.h"

#include "engine/input/Input.h"

#include <string_view>

namespace Core::UserInput {

Engine::Vector2 EngineMouseSource::MousePosition() const
{
    return Engine::Input::mousePosition();
}

float EngineMouseSource::GetAxis(const char* name) const
{
    // Building a string_view from a null pointer is undefined behaviour, so null is replaced
    // before the comparisons.
    const std::string_view axis = name ? name : "";
    if (axis == "Mouse X")
        return Engine::Input::mouseDelta().x;
    if (axis == "Mouse Y")
        return Engine::Input::mouseDelta().y;
    if (axis == "Mouse ScrollWheel")
        return Engine::Input::mouseScrollDelta().y;
    return 0.0f;
}

bool EngineMouseSource::GetMouseButton(int button) const
{
    return Engine::Input::GetMouseButton(button);
}

bool EngineMouseSource::GetMouseButtonDown(int button) const
{
    return Engine::Input::GetMouseButtonDown(button);
}

bool EngineMouseSource::GetMouseButtonUp(int button) const
{
    return Engine::Input::GetMouseButtonUp(button);
}

} // namespace Core::UserInput
