#pragma once
// Remembering where a transform hangs and putting it back (detached car parts, cameras).
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace Utils {

struct TransformInfo {
    Engine::Ref<Engine::Transform> Parent;
    Engine::Vector3 LocalPosition;
    Engine::Vector3 LocalScale = Engine::Vector3::one();
    Engine::Quaternion LocalRotation = Engine::Quaternion::identity();
};

class TransformCopyUtils {
public:
    static TransformInfo GetTransformInfo(const Engine::Transform& transform);
    // Re-parents first, then local position, scale and rotation, in that order.
    static void RestoreTransform(Engine::Transform& transform, const TransformInfo& info);
};

} // namespace Utils
