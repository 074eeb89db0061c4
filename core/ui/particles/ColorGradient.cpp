/*
 * Finds the first key at or after t and blends it with the one before, alpha included. The search
 * relies on keys sorted by time.
 */
#include "core/ui/particles/ColorGradient.h"

namespace UI {

Engine::Color ColorGradient::Evaluate(float t) const
{
    if (Keys.empty())
        return Engine::Color::white();
    if (t <= Keys.front().Time)
        return Keys.front().Value;
    for (size_t i = 1; i < Keys.size(); ++i) {
        const Key& a = Keys[i - 1];
        const Key& b = Keys[i];
        if (t <= b.Time) {
            const float span = b.Time - a.Time;
            // Keys at 0.2 and 0.6 with t = 0.3 give u = 0.1 / 0.4 = 0.25.
            const float u = span > 0.0f ? (t - a.Time) / span : 1.0f;
            return Engine::Color(a.Value.r + (b.Value.r - a.Value.r) * u, a.Value.g + (b.Value.g - a.Value.g) * u,
                                 a.Value.b + (b.Value.b - a.Value.b) * u, a.Value.a + (b.Value.a - a.Value.a) * u);
        }
    }
    return Keys.back().Value;
}

} // namespace UI
