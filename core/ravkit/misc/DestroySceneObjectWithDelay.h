#pragma once
// Destroys its own object a fixed time after it is enabled.
#include "engine/core/Component.h"

namespace Ravkit::Modules::Misc {

class DestroySceneObjectWithDelay : public Engine::Component {
public:
    void SetDelay(float seconds) { _delay = seconds; }

    void OnEnable() override;

private:
    float _delay = 0.0f;
};

} // namespace Ravkit::Modules::Misc
