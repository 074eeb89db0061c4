#pragma once
// Small math helpers.

namespace Ravkit::Modules::Utils {

class MathFunctions {
public:
    // value mapped linearly from [a0, a1] to [b0, b1], not clamped (a0 == a1 divides by zero).
    static float Map(float value, float a0, float a1, float b0, float b1);
};

} // namespace Ravkit::Modules::Utils
