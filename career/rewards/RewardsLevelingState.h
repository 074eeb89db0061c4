#pragma once
// The earlier level-chest track: loaded and written back unchanged, read by the jobs panel.
#include "engine/serialize/JsonFields.h"

#include <string>
#include <vector>

namespace Career {

struct PendingReward {
    struct RewardInfo {
        std::string Id;
        bool Claimed = false;
        bool Doubled = false;

        DETAILER_SERIALIZE_INSIDE(RewardInfo, Id, Claimed, Doubled)
    };

    std::vector<RewardInfo> Rewards;
};
DETAILER_SERIALIZE(PendingReward, Rewards)

struct RewardsLevelingState {
    int Level = 0;
    int Experience = 0;
    int CurrentLevelSmallRewards = 0;
    std::vector<PendingReward> PendingRewards;
};
DETAILER_SERIALIZE(RewardsLevelingState, Level, Experience, CurrentLevelSmallRewards, PendingRewards)

} // namespace Career
