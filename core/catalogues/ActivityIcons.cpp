#include "core/catalogues/ActivityIcons.h"

#include "engine/core/Exceptions.h"

namespace Core::Catalogues {

std::shared_ptr<Engine::Sprite> ActivityIcons::Get(Career::EGameJobStage stage) const
{
    // Stages ExteriorFoam (0) to Tuning (17) show the icon of the same number.
    const int value = static_cast<int>(stage);
    if (value < 0 || value > static_cast<int>(Career::EGameJobStage::Tuning))
        throw Engine::KeyNotFoundException("No activity icon for the stage " + std::to_string(value));
    return Get(static_cast<EActivityIcon>(value));
}

} // namespace Core::Catalogues
