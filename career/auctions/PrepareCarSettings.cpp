/*
 * Turns a spray's rarity into the star bonus held in the authored settings.
 */
#include "career/auctions/PrepareCarSettings.h"

#include "engine/assets/JsonResource.h"
#include "engine/core/Exceptions.h"

namespace Career {

PrepareCarSettings PrepareCarSettings::Load() { return Engine::LoadJsonResource<PrepareCarSettings>(ResourceName); }

int PrepareCarSettings::GetBonus(Cars::ERarity spray) const
{
    switch (spray) {
    case Cars::ERarity::Common: return FreeStarsBonus;
    case Cars::ERarity::Rare: return VideoStarsBonus;
    case Cars::ERarity::Legendary: return PremiumStarsBonus;
    }
    // A rarity without a case above ends here, so a new one needs its own bonus first.
    throw Engine::ArgumentOutOfRangeException("spray");
}

} // namespace Career
