#pragma once
// One authored auction house of the ladder, with its stable guid.
#include "career/rewards/Reward.h"
#include "core/catalogues/GuidAsset.h"

#include <string>

namespace Career {

class AuctionHouseDescription : public Core::Catalogues::GuidAsset {
public:
    std::string DisplayName = "Auction House";
    int MinLikesToUnlock = 15;
    int StarsToCollect = 50;
    Career::Reward Reward;
    int VirtualPlayersCount = 20;
};

} // namespace Career
