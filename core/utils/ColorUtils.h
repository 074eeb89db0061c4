#pragma once
#include "engine/core/Color.h"

#include <cmath>
#include <limits>

namespace Utils {

class ColorUtils {
public:
    // Each channel differs by less than the smallest positive float: in effect exact equality.
    static bool SameAs(const Engine::Color& a, const Engine::Color& b)
    {
        constexpr float epsilon = std::numeric_limits<float>::denorm_min();
        return std::abs(a.r - b.r) < epsilon && std::abs(a.g - b.g) < epsilon && std::abs(a.b - b.b) < epsilon &&
               std::abs(a.a - b.a) < epsilon;
    }
};

} // namespace Utils
