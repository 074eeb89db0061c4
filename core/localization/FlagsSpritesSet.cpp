/*
 * Finds a flag by a linear search that skips null entries; the result shares ownership of the
 * sprite.
 */
#include "core/localization/FlagsSpritesSet.h"

namespace Localization {

std::shared_ptr<Engine::Sprite> FlagsSpritesSet::Get(std::string_view spriteName) const
{
    for (const auto& flag : _flags) {
        if (flag && flag->Name == spriteName)
            return flag;
    }
    return nullptr;
}

} // namespace Localization
