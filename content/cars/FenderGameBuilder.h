#pragma once
// Puts a fender game over every wheel's mud on a car model's tree: the arc to follow just off
// the fender, the brush's path along it, the finger's marker, and the link from the wheel's rim.
// The wheel's container hands the game that wheel's mud.
namespace Engine {
class GameObject;
}

namespace Content {

class FenderGameBuilder {
public:
    // Over each wheel of the car that has a rim and fender mud.
    void Build(Engine::GameObject& root) const;
};

} // namespace Content
