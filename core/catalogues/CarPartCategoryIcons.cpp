/*
 * Looks up a category's picture, checking the range first because IconSet itself would answer null
 * instead of throwing.
 */
#include "core/catalogues/CarPartCategoryIcons.h"

#include "engine/core/Exceptions.h"

namespace Core::Catalogues {

std::shared_ptr<Engine::Sprite> CarPartCategoryIcons::Get(Cars::Tuning::ECarPartCategory category) const
{
    if (!Icons::Contains(category))
        throw Engine::ArgumentOutOfRangeException("category");
    return _icons.Get(category);
}

} // namespace Core::Catalogues
