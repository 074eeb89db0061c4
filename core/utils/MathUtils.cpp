/*
 * Builds a world-to-camera matrix by inverting the camera's placement in the world.
 */
#include "core/utils/MathUtils.h"

namespace Utils {

Engine::Matrix4x4 MathUtils::CreateViewMatrix(Engine::Vector3 cameraPosition, Engine::Quaternion cameraRotation,
                                              bool reversedDepth)
{
    Engine::Matrix4x4 view = Engine::Matrix4x4::TRS(cameraPosition, cameraRotation, Engine::Vector3::one()).inverse();
    // Negating row 2 flips the sign of the resulting z only; x, y and w come out as before.
    if (reversedDepth)
        for (int col = 0; col < 4; ++col)
            view(2, col) = -view(2, col);
    return view;
}

} // namespace Utils
