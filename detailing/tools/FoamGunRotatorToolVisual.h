#pragma once
// The foam gun whose nozzle spins, fast while shooting, easing between the two speeds.
#include "detailing/tools/FoamGunToolVisual.h"
#include "engine/core/Vector3.h"

namespace Detailing::Tools {

class FoamGunRotatorToolVisual : public FoamGunToolVisual {
public:
    Engine::Transform* _rotatableTransform = nullptr;
    Engine::Vector3 _rotateAxis{0.0f, 0.0f, 1.0f};
    float _shootingSpeed = 360.0f; // degrees a second
    float _noShootingSpeed = 10.0f;

    void Start() override;
    void Update() override;
    void SetShooting(bool shooting) override;

    float CurrentSpeed() const { return _currentSpeed; }

private:
    float _currentSpeed = 0.0f;
    float _targetSpeed = 0.0f;
};

} // namespace Detailing::Tools
