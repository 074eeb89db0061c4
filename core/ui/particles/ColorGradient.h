#pragma once
// Colour by relative age: keys at times 0..1, linear between them, clamped outside.
#include "engine/core/Color.h"

#include <vector>

namespace UI {

struct ColorGradient {
    struct Key {
        float Time = 0.0f;
        Engine::Color Value = Engine::Color::white();
    };
    std::vector<Key> Keys{{0.0f, Engine::Color::white()}, {1.0f, Engine::Color::white()}}; // by time

    Engine::Color Evaluate(float t) const;
};

} // namespace UI
