#pragma once
// Small math helpers.
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace Ravkit::Modules::Utils {

class MathFunctions {
public:
    // value mapped linearly from [a0, a1] to [b0, b1], not clamped (a0 == a1 divides by zero).
    static float Map(float value, float a0, float a1, float b0, float b1);

    // Sum of the squared differences of the components.
    static float DistanceSquared(Engine::Vector3 a, Engine::Vector3 b);
    static float DistanceSquared(Engine::Vector2 a, Engine::Vector2 b);
};

} // namespace Ravkit::Modules::Utils
