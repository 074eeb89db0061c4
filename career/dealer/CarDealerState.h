#pragma once
// The dealer's current offers (a bought offer stays, inactive) and when they were drawn.
#include "career/jobs/GameJob.h"
#include "engine/serialize/JsonFields.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Career {

struct CarDealerState {
    std::vector<std::shared_ptr<GameJob>> Parking;
    std::int64_t LastRerollTicks = 0; // local ticks; 0 = due at once
};
DETAILER_SERIALIZE(CarDealerState, Parking, LastRerollTicks)

} // namespace Career
