#pragma once
// A registry of assets that have a stable id, looked up by position or by id.
#include "core/catalogues/GuidAsset.h"
#include "core/ravkit/utils/ListExtensions.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Guid.h"

#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Core::Catalogues {

template <typename T>
class AAssetRegistryGuid {
    static_assert(std::is_base_of_v<GuidAsset, T>);

public:
    using Item = std::shared_ptr<T>;

    AAssetRegistryGuid() = default;
    explicit AAssetRegistryGuid(std::vector<Item> values) : _values(std::move(values)) {}
    virtual ~AAssetRegistryGuid() = default;

    const std::vector<Item>& Values() const { return _values; }
    int Count() const { return static_cast<int>(_values.size()); }
    // Throws ArgumentOutOfRangeException("index") outside the list.
    const Item& Get(int index) const
    {
        if (index < 0 || index >= Count())
            throw Engine::ArgumentOutOfRangeException("index");
        return _values[static_cast<std::size_t>(index)];
    }
    Item GetRandom() const { return Ravkit::Modules::Utils::ListExtensions::RandomItem(_values); }
    // The first item with that id, or null.
    Item Get(const Engine::Guid& guid) const
    {
        for (const Item& item : _values)
            if (item && item->Guid() == guid)
                return item;
        return nullptr;
    }
    // Throws FormatException for text that is not a guid.
    Item Get(std::string_view guid) const { return Get(Engine::Guid::Parse(guid)); }

protected:
    std::vector<Item> _values;
};

} // namespace Core::Catalogues
