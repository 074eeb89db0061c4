#pragma once
// How many parking slots every player has and what each extra slot costs in premium currency
// (content/config/ParkingSettings.json).
#include "engine/serialize/JsonFields.h"

#include <vector>

namespace Career {

struct ParkingSettings {
    static constexpr const char* ResourceName = "ParkingSettings";

    int StartingSlots = 1;
    std::vector<int> SlotsPrices{100, 200, 300}; // in buying order

    // The authored values; defaults (logged) when the resource is missing or broken.
    static ParkingSettings Load();
};
DETAILER_SERIALIZE(ParkingSettings, StartingSlots, SlotsPrices)

} // namespace Career
