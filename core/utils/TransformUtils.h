#pragma once
// The game's own transform helpers (beside the utility library's).
#include "engine/core/Vector3.h"

namespace Engine {
class Transform;
} // namespace Engine

namespace Utils {

class TransformUtils {
public:
    // Local position zero, scale one, rotation identity.
    static void Reset(Engine::Transform& transform);
    // The average bounds centre of the mesh renderers on the transform and its active
    // descendants; the transform's own position when it has none.
    static Engine::Vector3 GetCenter(const Engine::Transform& transform);
};

} // namespace Utils
