#pragma once
// Owned tuning parts, one line per part id in the order first added.
#include "career/inventory/CarPartHolder.h"
#include "core/save/ISelfValidate.h"
#include "engine/serialize/JsonFields.h"

#include <optional>
#include <vector>

namespace Career {

struct CarPartsInventoryState : Persistent::ISelfValidate {
    std::optional<std::vector<CarPartHolder>> Items; // none until validated

    void Validate() override
    {
        if (!Items) Items.emplace();
    }
};
DETAILER_SERIALIZE(CarPartsInventoryState, Items)

} // namespace Career
