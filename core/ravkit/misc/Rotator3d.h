#pragma once
// Spins its object about an axis of its own space.
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace Ravkit::Modules::Misc {

class Rotator3d : public Engine::Component {
public:
    void SetAxis(Engine::Vector3 axis) { _axis = axis; }
    void SetSpeed(float degreesPerSecond) { _speed = degreesPerSecond; }

    void Update() override;

private:
    Engine::Vector3 _axis = Engine::Vector3::up();
    float _speed = 45.0f;
};

} // namespace Ravkit::Modules::Misc
