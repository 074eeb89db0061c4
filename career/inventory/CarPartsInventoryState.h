#pragma once
// Owned tuning parts, one line per part id in the order first added.
#include "career/inventory/CarPartHolder.h"
#include "core/save/ISelfValidate.h"
#include "core/save/SaveFieldRepair.h"
#include "engine/serialize/JsonFields.h"

#include <optional>
#include <vector>

namespace Career {

struct CarPartsInventoryState : Persistent::ISelfValidate {
    std::optional<std::vector<CarPartHolder>> Items; // none until validated

    void Validate() override
    {
        if (!Items) Items.emplace();
        // A stored line holds at least one part.
        Persistent::SaveFieldRepair::RemoveWhere(*Items, "CarPartsInventory.Items", [](const CarPartHolder& line) {
            return line.Amount >= 1 ? std::string() : "amount " + std::to_string(line.Amount) + " of " + line.ItemId;
        });
    }
};
DETAILER_SERIALIZE(CarPartsInventoryState, Items)

} // namespace Career
