#pragma once
// Parking slots (real and fake), bought upgrades and the cars on their way to delivery.
#include "career/parking/ParkingSlot.h"
#include "core/save/ISelfValidate.h"
#include "core/save/SaveFieldRepair.h"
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
        // The most the parking can be upgraded is the settings' and is checked with the rest of the save.
        Persistent::SaveFieldRepair::AtLeast(Upgrades, 0, "Parking.Upgrades");
    }
};
DETAILER_SERIALIZE(ParkingState, Slots, Upgrades, DeliverySlots)

} // namespace Career
