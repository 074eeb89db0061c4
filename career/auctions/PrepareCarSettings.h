#pragma once
// The stars bonus of each prepare-for-sale spray and the legendary one's price
// (content/config/PrepareCarSettings.json).
#include "car/ERarity.h"
#include "engine/serialize/JsonFields.h"

namespace Career {

struct PrepareCarSettings {
    static constexpr const char* ResourceName = "PrepareCarSettings";

    int FreeStarsBonus = 1;
    int VideoStarsBonus = 2;
    int PremiumStarsBonus = 3;
    int PremiumPrice = 25;

    static PrepareCarSettings Load();
    // Throws ArgumentOutOfRangeException("spray") outside the three rarities.
    int GetBonus(Cars::ERarity spray) const;
};
DETAILER_SERIALIZE(PrepareCarSettings, FreeStarsBonus, VideoStarsBonus, PremiumStarsBonus, PremiumPrice)

} // namespace Career
