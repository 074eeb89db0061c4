#pragma once
// Something drawn with a chance in proportion to its weight: any value with a numeric Weight.
#include <concepts>

namespace kestro::Utils {

template <typename T>
concept IWeighted = requires(const T& item) {
    { item.Weight } -> std::convertible_to<double>;
};

} // namespace kestro::Utils
