#pragma once
// A static view that flies to the interior element being cleaned.
#include "core/cameras/InteriorElementCameraSettings.h"
#include "core/cameras/VirtualCameraStatic.h"

namespace Cameras {

class VirtualCameraCleaningInteriorElement : public VirtualCameraStatic {
public:
    static constexpr float FlyDuration = 0.3f;

    void Apply(const Engine::Transform& target, const InteriorElementCameraSettings& settings);
};

} // namespace Cameras
