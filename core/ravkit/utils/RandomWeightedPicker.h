#pragma once
// Picks items with probabilities in proportion to their weights. The first item owns the draws
// [0, w1), the second [w1, w1 + w2), and so on; an item of weight 0 is never picked.
#include "core/ravkit/utils/IWeighted.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Random.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace Ravkit::Modules::Utils {

// T is an IWeighted value or a pointer (raw or smart) to one.
template <typename T>
class RandomWeightedPicker {
public:
    template <typename Sequence>
    explicit RandomWeightedPicker(const Sequence& items)
        : _items(std::begin(items), std::end(items))
    {
        for (const auto& item : _items)
            _totalWeight += WeightOf(item);
    }

    // Weights are read again on every call; the total stays the one of construction. Throws
    // when no item covers the draw (no items, or no positive weight).
    T Next() const
    {
        int r = Engine::Random::Range(0, _totalWeight);
        for (const auto& item : _items) {
            r -= WeightOf(item);
            if (r < 0)
                return item;
        }
        throw Engine::InvalidOperationException("RandomWeightedPicker: no item with a positive weight to pick");
    }

    int TotalWeight() const { return _totalWeight; }

private:
    static int WeightOf(const T& item)
    {
        if constexpr (std::is_base_of_v<IWeighted, T>)
            return item.Weight();
        else
            return item->Weight();
    }

    std::vector<T> _items;
    int _totalWeight = 0;
};

} // namespace Ravkit::Modules::Utils
