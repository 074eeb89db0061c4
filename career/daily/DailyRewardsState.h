#pragma once
// The daily-reward calendar: the next day to claim and when the last claim happened.
#include "engine/serialize/JsonFields.h"

#include <cstdint>

namespace Career {

struct DailyRewardsState {
    int CurrentDayIndex = 0;
    std::int64_t LastClaimTicks = 0; // local ticks; 0 = never claimed
};
DETAILER_SERIALIZE(DailyRewardsState, CurrentDayIndex, LastClaimTicks)

} // namespace Career
