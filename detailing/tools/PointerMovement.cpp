/*
 * Converts the pointer's pixel position to viewport coordinates, so the movement threshold does
 * not depend on the screen's resolution.
 */
#include "detailing/tools/PointerMovement.h"

#include "core/input/InputManager.h"
#include "engine/render/Camera.h"

namespace Detailing::Tools {

Engine::Vector3 PointerMovement::ViewportPosition(const Engine::Camera& camera, const Core::UserInput::InputManager& input)
{
    const Engine::Vector2 screen = input.ScreenPosition();
    return camera.ScreenToViewportPoint(Engine::Vector3(screen.x, screen.y, 0.0f));
}

} // namespace Detailing::Tools
