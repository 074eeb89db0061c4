/*
 * Evaluates easing curves from a few "in" shapes: the enum value is split into a curve and a
 * variant, and the out and in-out variants are derived by mirroring the in shape. Times at or
 * beyond either end return exactly 0 or 1 before any curve runs.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;

float OutBounce(float t)
{
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    // Four parabolas with shifted centres; neighbours meet at height 1, e.g. at t = 1/d both the
    // first and second give 1.
    if (t < 1.0f / d)
        return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// In, Out and InOut from one "in" curve.
template <typename F>
float Family(int kind, float t, F in)
{
    switch (kind) {
    case 0: return in(t);
    case 1: return 1.0f - in(1.0f - t);
    default: return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
    }
}

} // namespace

float Evaluate(Ease ease, float t)
{
    if (t <= 0.0f)
        return 0.0f;
    if (t >= 1.0f)
        return 1.0f;
    const int index = static_cast<int>(ease);
    if (ease == Ease::Linear)
        return t;
    // Relies on the enum keeping Linear first, then in, out, in-out triples in the order of the
    // cases: InOutQuad is 6, so 5 / 3 picks case 1 and 5 % 3 picks in-out.
    const int kind = (index - 1) % 3; // 0 in, 1 out, 2 in-out
    switch ((index - 1) / 3) {
    case 0: return Family(kind, t, [](float x) { return 1.0f - std::cos(x * kPi * 0.5f); });
    case 1: return Family(kind, t, [](float x) { return x * x; });
    case 2: return Family(kind, t, [](float x) { return x * x * x; });
    case 3: return Family(kind, t, [](float x) { return x * x * x * x; });
    case 4: return Family(kind, t, [](float x) { return x * x * x * x * x; });
    // Without the guard the curve would give 2^-10 at 0, not 0.
    case 5: return Family(kind, t, [](float x) { return x <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (x - 1.0f)); });
    case 6: return Family(kind, t, [](float x) { return 1.0f - std::sqrt(1.0f - x * x); });
    case 7: return Family(kind, t, [](float x) { return x * x * ((kBack + 1.0f) * x - kBack); });
    case 8:
        return Family(kind, t, [](float x) {
            if (x <= 0.0f || x >= 1.0f)
                return x;
            return -std::pow(2.0f, 10.0f * (x - 1.0f)) * std::sin((x - 1.075f) * (2.0f * kPi) / 0.3f);
        });
    default: return Family(kind, t, [](float x) { return 1.0f - OutBounce(1.0f - x); });
    }
}

} // namespace Engine
