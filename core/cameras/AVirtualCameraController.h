#pragma once
// Base of every controller of one or more virtual cameras. Views are switched only by
// priority: 1000 makes a camera the live one, -1 takes it out of the running.
#include "engine/core/Component.h"

namespace Cameras {

class AVirtualCameraController : public Engine::Component {
public:
    virtual void Activate() = 0;
    virtual void DeActivate() = 0;
};

} // namespace Cameras
