#pragma once
// A uniform pick from a list, drawn from the engine's global generator.
#include "engine/core/Random.h"

#include <optional>
#include <vector>

namespace kestro::Utils {

class ListExtensions {
public:
    // None for an empty list, without drawing.
    template <typename T>
    static std::optional<T> RandomItem(const std::vector<T>& list)
    {
        if (list.empty())
            return std::nullopt;
        return list[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))];
    }
};

} // namespace kestro::Utils
