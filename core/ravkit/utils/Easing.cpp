/*
 * Stateless polynomial curves that run from 0 at t = 0 to 1 at t = 1. Input is not clamped, so a t
 * outside that range extrapolates.
 */
#include "core/ravkit/utils/Easing.h"

namespace Ravkit::Modules::Utils {

float Easing::Linear(float t) { return t; }
float Easing::InQuad(float t) { return t * t; }
float Easing::OutQuad(float t) { return (2.0f - t) * t; }

float Easing::InOutQuad(float t)
{
    // Both halves give 0.5 at t = 0.5, so the curve has no jump there.
    return t < 0.5f ? 2.0f * t * t : (4.0f - 2.0f * t) * t - 1.0f;
}

float Easing::InCubic(float t) { return t * t * t; }

float Easing::OutCubic(float t)
{
    const float u = t - 1.0f;
    return u * u * u + 1.0f;
}

float Easing::InOutCubic(float t)
{
    if (t < 0.5f)
        return 4.0f * t * t * t;
    const float v = 2.0f * t - 2.0f;
    // v is twice (t - 1), so the product equals 4(t - 1)^3: t = 0.75 gives -0.0625 + 1 = 0.9375.
    return (t - 1.0f) * v * v + 1.0f;
}

float Easing::InQuart(float t) { return t * t * t * t; }

float Easing::OutQuart(float t)
{
    const float u = t - 1.0f;
    // An even power loses the sign of u, so it is subtracted from 1, where the odd powers are
    // added.
    return 1.0f - u * u * u * u;
}

float Easing::InOutQuart(float t)
{
    if (t < 0.5f)
        return 8.0f * t * t * t * t;
    const float u = t - 1.0f;
    return 1.0f - 8.0f * u * u * u * u;
}

float Easing::InQuint(float t) { return t * t * t * t * t; }

float Easing::OutQuint(float t)
{
    const float u = t - 1.0f;
    return u * u * u * u * u + 1.0f;
}

float Easing::InOutQuint(float t)
{
    if (t < 0.5f)
        return 16.0f * t * t * t * t * t;
    const float u = t - 1.0f;
    return 16.0f * u * u * u * u * u + 1.0f;
}

} // namespace Ravkit::Modules::Utils
