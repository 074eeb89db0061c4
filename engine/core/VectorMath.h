#pragma once
// The vector algorithms that read the same for every size (Vector2, Vector3, Vector4):
// V needs sqrMagnitude(), Dot(a, b), +, -, * float and / float.
#include "engine/core/Mathf.h"

namespace Engine::VectorMath {

template <typename V>
V MoveTowards(V current, V target, float maxDistanceDelta)
{
    const V delta = target - current;
    const float sqrDistance = delta.sqrMagnitude();
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + delta / Mathf::Sqrt(sqrDistance) * maxDistanceDelta;
}

template <typename V>
V ClampMagnitude(V v, float maxLength)
{
    const float sqr = v.sqrMagnitude();
    if (sqr > maxLength * maxLength) {
        return v * (maxLength / Mathf::Sqrt(sqr));
    }
    return v;
}

// Unsigned angle in degrees, 0 when either vector is (nearly) zero.
template <typename V>
float Angle(V from, V to)
{
    const float denominator = Mathf::Sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) {
        return 0.0f;
    }
    const float dot = Mathf::Clamp(V::Dot(from, to) / denominator, -1.0f, 1.0f);
    return Mathf::Acos(dot) * Mathf::Rad2Deg;
}

} // namespace Engine::VectorMath
