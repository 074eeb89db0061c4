#pragma once
// A weighted draw over a fixed list: an item's chance is its weight over the total, and items
// of weight 0 are never picked.
#include "engine/core/Random.h"
#include "services/kestro/Utils/IWeighted.h"

#include <iterator>
#include <optional>
#include <vector>

namespace kestro::Utils {

template <IWeighted T>
class RandomWeightedPicker {
public:
    template <typename Sequence>
    explicit RandomWeightedPicker(const Sequence& items) : _items(std::begin(items), std::end(items))
    {
        for (const auto& item : _items)
            _totalWeight += item.Weight;
    }

    // None when no item takes the draw: all weights 0, or a draw that lands exactly on the total.
    std::optional<T> Next() const
    {
        double r = Engine::Random::Range(0.0f, static_cast<float>(_totalWeight));
        for (const auto& item : _items) {
            r -= item.Weight;
            if (r < 0.0)
                return item;
        }
        return std::nullopt;
    }

    double TotalWeight() const { return _totalWeight; }

private:
    std::vector<T> _items;
    double _totalWeight = 0.0;
};

} // namespace kestro::Utils
