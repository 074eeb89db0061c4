#pragma once
// The point the detailing camera frames on most elements.
#include "engine/core/Vector3.h"

namespace Cars::CarElements {

class ICarElementCameraTarget;

class CarElementCameraTargetUtils {
public:
    // The renderer's world bounds centre plus the rotated CenterOffset; the transform's
    // position when the element has no renderer (its CenterOffset is then ignored).
    static Engine::Vector3 GetWorldCenterDefault(const ICarElementCameraTarget& target);
};

} // namespace Cars::CarElements
