#pragma once
// Whether the finger moved since the last frame a tool looked: the pointer's viewport position
// against the one kept, at least 0.001 apart.
#include "engine/core/Vector3.h"

namespace Engine {
class Camera;
}
namespace Core::UserInput {
class InputManager;
}

namespace Detailing::Tools {

class PointerMovement {
public:
    static constexpr float MinMove = 0.001f;

    static Engine::Vector3 ViewportPosition(const Engine::Camera& camera, const Core::UserInput::InputManager& input);
    bool Moved(const Engine::Vector3& now) const { return (now - _last).sqrMagnitude() >= MinMove * MinMove; }
    void Keep(const Engine::Vector3& now) { _last = now; }

private:
    Engine::Vector3 _last;
};

} // namespace Detailing::Tools
