#pragma once
// The scratch pad's own model: a small yellow polishing machine with a side handle and a round
// orange foam pad on a backing plate. It points its pad along +Z, the pad's face a little short
// of the model's pivot distance from the surface, so the foam just touches the paint.
namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Content::Tools {

struct ScratchPadParts {
    Engine::Transform* Machine = nullptr; // moved by the controller
    Engine::Transform* Head = nullptr;    // the plate and foam that spin
};

class ScratchPadModel {
public:
    static ScratchPadParts Build(Engine::GameObject& tool);
};

} // namespace Content::Tools
