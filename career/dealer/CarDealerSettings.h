#pragma once
// The dealer's prices and interval (content/config/CarDealerSettings.json).
#include "engine/serialize/JsonFields.h"

namespace Career {

struct CarDealerSettings {
    static constexpr const char* ResourceName = "CarDealerSettings";

    int RerollPremiumPrice = 500;
    int RerollIntervalSeconds = 86400;

    // The authored settings; the defaults (logged) when the resource is missing or broken.
    static CarDealerSettings Load();
};
DETAILER_SERIALIZE(CarDealerSettings, RerollPremiumPrice, RerollIntervalSeconds)

} // namespace Career
