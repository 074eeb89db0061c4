#pragma once
// Random picks from lists and an in-place shuffle. Every draw comes from the engine's global
// generator, so a caller that seeds it gets the same picks again.
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <iterator>
#include <ranges>
#include <utility>
#include <vector>

namespace Ravkit::Modules::Utils {

class ListExtensions {
public:
    // -1 for an empty list, else a uniform index.
    template <typename T>
    static int RandomIndex(const std::vector<T>& list)
    {
        if (list.empty())
            return -1;
        return Engine::Random::Range(0, static_cast<int>(list.size()));
    }

    // The default value (null, zero) for an empty list, else the item at a uniform index.
    template <typename T>
    static T RandomItem(const std::vector<T>& list)
    {
        if (list.empty())
            return T{};
        return list[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))];
    }

    // Any sequence: counted first, then the element at a uniform index; the default value when empty.
    template <std::ranges::input_range Range>
    static std::ranges::range_value_t<Range> RandomElement(Range&& sequence)
    {
        using T = std::ranges::range_value_t<Range>;
        const auto count = static_cast<int>(std::ranges::distance(sequence));
        if (count == 0)
            return T{};
        auto it = std::ranges::begin(sequence);
        std::ranges::advance(it, Engine::Random::Range(0, count));
        return *it;
    }

    // In place. Fewer than 3 items stay as they are; otherwise the result is a uniformly random
    // cyclic permutation (Sattolo: the partner is drawn from [0, i)), so no item keeps its place.
    // Draws once per item, from the last index down to 0.
    template <typename T>
    static std::vector<T>& Shuffle(std::vector<T>& list)
    {
        if (list.size() < 3)
            return list;
        for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
            const int j = Engine::Random::Range(0, i);
            std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
        }
        return list;
    }

    // Shuffles the caller's list in place, then returns a new list of its first
    // min(count, maxElements) items.
    template <typename T>
    static std::vector<T> GetRandomMaxElements(std::vector<T>& list, int maxElements)
    {
        if (maxElements < 0) {
            Engine::Log::Error("GetRandomMaxElements: maxElements must not be negative");
            return {};
        }
        Shuffle(list);
        const auto count = std::min(list.size(), static_cast<size_t>(maxElements));
        return std::vector<T>(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(count));
    }
};

} // namespace Ravkit::Modules::Utils
