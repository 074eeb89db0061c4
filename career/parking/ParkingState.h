#pragma once
// Parking slots (real and fake), bought upgrades and the cars on their way to delivery.
#include "career/parking/ParkingSlot.h"
#include "core/save/ISelfValidate.h"
#include "engine/serialize/JsonFields.h"

#include <optional>
#include <vector>

namespace Career {

struct ParkingState : Persistent::ISelfValidate {
    std::optional<std::vector<ParkingSlot>> Slots; // none until validated
    int Upgrades = 0;
    std::optional<std::vector<ParkingSlot>> DeliverySlots; // none until validated

    void Validate() override
    {
        if (!Slots) Slots.emplace();
        if (!DeliverySlots) DeliverySlots.emplace();
    }
};
DETAILER_SERIALIZE(ParkingState, Slots, Upgrades, DeliverySlots)

} // namespace Career
