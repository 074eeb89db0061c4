#pragma once
// How the interior view frames one interior element; offsets are world-space vectors.
#include "engine/core/Vector3.h"

namespace Cameras {

struct InteriorElementCameraSettings {
    enum class ECameraType {
        Fixed = 0,
        Free = 1,
    };

    ECameraType CameraType = ECameraType::Fixed;
    Engine::Vector3 CameraOffset{0.0f, 0.0f, -1.0f};
    Engine::Vector3 LookAtTargetOffset = Engine::Vector3::zero();
};

} // namespace Cameras
