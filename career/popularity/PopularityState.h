#pragma once
// Collected likes and whether popularity has been unlocked.
#include "engine/serialize/JsonFields.h"

namespace Career {

struct PopularityState {
    int PopularityPoints = 0;
    bool Unlocked = false;
};
DETAILER_SERIALIZE(PopularityState, PopularityPoints, Unlocked)

} // namespace Career
