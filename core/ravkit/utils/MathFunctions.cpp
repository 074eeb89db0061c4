#include "core/ravkit/utils/MathFunctions.h"

namespace Ravkit::Modules::Utils {

float MathFunctions::Map(float value, float a0, float a1, float b0, float b1)
{
    // The fraction of the way through the first range is applied to the second: 5 from [0, 10] to
    // [100, 200] gives 150.
    return b0 + (value - a0) / (a1 - a0) * (b1 - b0);
}

float MathFunctions::DistanceSquared(Engine::Vector3 a, Engine::Vector3 b)
{
    return (a - b).sqrMagnitude();
}

float MathFunctions::DistanceSquared(Engine::Vector2 a, Engine::Vector2 b)
{
    return (a - b).sqrMagnitude();
}

} // namespace Ravkit::Modules::Utils
