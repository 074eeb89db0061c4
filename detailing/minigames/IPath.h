#pragma once
// Maps a share t (0..1) of a route to a world position.
#include "engine/core/Vector3.h"

namespace Detailing::Tools {

class IPath {
public:
    virtual ~IPath() = default;
    virtual Engine::Vector3 GetWorldPosition(float t) const = 0;
};

} // namespace Detailing::Tools
