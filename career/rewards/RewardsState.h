#pragma once
// Ids of level-up rewards waiting to be claimed with popups, in the order queued.
#include "engine/serialize/JsonFields.h"

#include <string>
#include <vector>

namespace Career {

struct RewardsState {
    std::vector<std::string> PendingRewardsIds;
};
DETAILER_SERIALIZE(RewardsState, PendingRewardsIds)

} // namespace Career
