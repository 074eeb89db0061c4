#pragma once
// Unopened parts packs by rarity; counts never go below 0.
#include "engine/serialize/JsonFields.h"

namespace Career {

struct PartsPacksState {
    int CommonPacksCount = 0;
    int RarePacksCount = 0;
    int LegendaryPacksCount = 0;
};
DETAILER_SERIALIZE(PartsPacksState, CommonPacksCount, RarePacksCount, LegendaryPacksCount)

} // namespace Career
