#pragma once
// The pictures of the tuning categories.
#include "car/tuning/ECarPartCategory.h"
#include "core/catalogues/IconSet.h"

namespace Core::Catalogues {

class CarPartCategoryIcons {
public:
    using Icons = IconSet<Cars::Tuning::ECarPartCategory, 11>;

    CarPartCategoryIcons() = default;
    explicit CarPartCategoryIcons(Icons::Source source) : _icons(std::move(source)) {}
    // Throws ArgumentOutOfRangeException("category") outside the enumeration.
    std::shared_ptr<Engine::Sprite> Get(Cars::Tuning::ECarPartCategory category) const;

private:
    Icons _icons;
};

} // namespace Core::Catalogues
