#pragma once
// The platform's board ids of the game's leaderboards, per platform (settings of the game's
// account). Only the Android pair is registered.
#include "engine/serialize/JsonFields.h"

#include <string>

namespace Services::GameServices {

struct LeaderboardsSettings {
    std::string HighestLevelIOS = "qzv.leaderboard.highest_level";
    std::string PopularityIOS = "qzv.leaderboard.popularity";
    std::string HighestLevelAndroid = "CgkI_highest_level";
    std::string PopularityAndroid = "CgkI_popularity";

    static constexpr const char* ResourceName = "LeaderboardsSettings";
};
DETAILER_SERIALIZE(LeaderboardsSettings, HighestLevelIOS, PopularityIOS, HighestLevelAndroid, PopularityAndroid)

} // namespace Services::GameServices
