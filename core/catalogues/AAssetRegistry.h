#pragma once
// A plain registry asset: its items in authored order and a uniform random pick.
#include "core/ravkit/utils/ListExtensions.h"

#include <utility>
#include <vector>

namespace Core::Catalogues {

template <typename T>
class AAssetRegistry {
public:
    AAssetRegistry() = default;
    explicit AAssetRegistry(std::vector<T> values) : _values(std::move(values)) {}
    virtual ~AAssetRegistry() = default;

    const std::vector<T>& Values() const { return _values; }
    // One draw; the default value (null) for an empty registry.
    T GetRandom() const { return Ravkit::Modules::Utils::ListExtensions::RandomItem(_values); }

protected:
    std::vector<T> _values;
};

} // namespace Core::Catalogues
