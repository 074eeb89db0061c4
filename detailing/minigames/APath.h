#pragma once
// A route placed in the scene: where a share t of it lies and which way a tool on it faces.
#include "detailing/minigames/IPath.h"
#include "engine/core/Component.h"

namespace Detailing::Tools {

class APath : public Engine::Component, public IPath {
public:
    Engine::Vector3 GetWorldPosition(float t) const override = 0;
    virtual Engine::Vector3 GetForwardVector(float t) const = 0;
};

} // namespace Detailing::Tools
