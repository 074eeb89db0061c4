#pragma once
// Progress at one auction house, created once per house with a seed for its leaderboard.
#include "engine/serialize/JsonFields.h"

#include <string>

namespace Career {

struct AuctionHouseState {
    std::string Guid;
    int CollectedStars = 0;
    int CarsSold = 0;
    int Seed = 0;
    bool HouseCompleted = false;
    bool RewardClaimed = false;
};
DETAILER_SERIALIZE(AuctionHouseState, Guid, CollectedStars, CarsSold, Seed, HouseCompleted, RewardClaimed)

} // namespace Career
