#pragma once
// The three ways a finished car goes back to its customer: free, by rewarded video or for
// premium currency (content/config/GameJobDeliverySettings.json).
#include "career/jobs/EJobPriceType.h"
#include "career/wallet/PriceInfo.h"
#include "engine/serialize/JsonFields.h"

namespace Career {

struct DeliverySettings {
    EJobPriceType Method = EJobPriceType::Gold;
    float DeliveryGoldMultiplier = 1.0f; // scales the job's gold and the garage bonus
    int DurationInSeconds = 0;           // 0: paid at once
    Career::PriceInfo PriceInfo;         // the premium option's price is also the speed-up price
};
DETAILER_SERIALIZE(DeliverySettings, Method, DeliveryGoldMultiplier, DurationInSeconds, PriceInfo)

struct GameJobDeliverySettings {
    static constexpr const char* ResourceName = "GameJobDeliverySettings";

    DeliverySettings Free;
    DeliverySettings RewardedVideo{EJobPriceType::Video, 1.0f, 0, {}};
    DeliverySettings Premium{EJobPriceType::Premium, 1.0f, 0, {}};

    static GameJobDeliverySettings Load();

    // Throws ArgumentOutOfRangeException("jobPriceType") outside the enum.
    const DeliverySettings& Get(EJobPriceType jobPriceType) const;
};
DETAILER_SERIALIZE(GameJobDeliverySettings, Free, RewardedVideo, Premium)

} // namespace Career
