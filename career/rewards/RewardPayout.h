/*
 * Holds the data of one payout as a flat record in which PayoutType decides which fields count.
 * RewardSystem fills blank ids on a copy and then pays by type.
 */
#pragma once
// One typed payout of a reward; a payout reads only the fields of its type.
#include "engine/core/Color.h"
#include "engine/serialize/JsonFields.h"

#include <string>

namespace Career {

enum class ERewardPayoutType { Currencies = 0, Car = 1, StoryQuest = 2, CarPart = 3, PopularityPoints = 4, ToolSkin = 5, Packs = 6 };

struct RewardPayout {
    ERewardPayoutType PayoutType = ERewardPayoutType::Currencies;
    int Gold = 0;
    int Premium = 0;
    std::string CarId;
    // Matters only when CarId is blank: the draw is then limited to cars of CarTier.
    bool DrawWithSpecificTier = false;
    int CarTier = 1;
    // When true, a palette colour replaces CarColor during preparation, even for an authored
    // CarId.
    bool RandomizeCarColor = true;
    Engine::Color CarColor = Engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    std::string StoryQuestId;
    std::string CarPartId;
    int PopularityPoints = 0;
    std::string ToolSkinId;
    int CommonPacksCount = 0;
    int RarePacksCount = 0;
    int LegendaryPacksCount = 0;

};
DETAILER_SERIALIZE(RewardPayout, PayoutType, Gold, Premium, CarId, DrawWithSpecificTier, CarTier, RandomizeCarColor,
                   CarColor, StoryQuestId, CarPartId, PopularityPoints, ToolSkinId, CommonPacksCount, RarePacksCount,
                   LegendaryPacksCount)

} // namespace Career
