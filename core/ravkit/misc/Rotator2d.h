#pragma once
// Spins its object about its own z axis.
#include "engine/core/Component.h"

namespace Ravkit::Modules::Misc {

class Rotator2d : public Engine::Component {
public:
    float AnglesPerSeconds() const { return _anglesPerSeconds; }
    void SetAnglesPerSeconds(float anglesPerSeconds) { _anglesPerSeconds = anglesPerSeconds; }

    void Update() override;

private:
    float _anglesPerSeconds = 50.0f;
};

} // namespace Ravkit::Modules::Misc
