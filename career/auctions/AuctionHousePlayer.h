#pragma once
// One row of an auction house's ranking: a computer player or the player (empty guid).
#include "engine/core/Guid.h"

#include <string>

namespace Career {

struct AuctionHousePlayer {
    Engine::Guid Guid;
    std::string Name;
    int LeaderboardsPosition = 0; // 1 = first
    int Score = 0;
    bool IsLocalPlayer = false;
};

} // namespace Career
