#pragma once
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace Utils {

class MathUtils {
public:
    static Engine::Vector3 RotateAround(Engine::Vector3 point, Engine::Vector3 pivot, Engine::Quaternion rotation)
    {
        return rotation * (point - pivot) + pivot;
    }
    // The inverse of the camera's unit-scale transform; with a reversed depth buffer the row
    // that produces z is negated. Our renderer's depth is not reversed unless asked.
    static Engine::Matrix4x4 CreateViewMatrix(Engine::Vector3 cameraPosition, Engine::Quaternion cameraRotation,
                                              bool reversedDepth = false);
};

} // namespace Utils
