#pragma once
// The owned garages in the order acquired and which one is selected.
#include "career/garages/OwnedGarageInfo.h"
#include "core/save/ISelfValidate.h"
#include "engine/serialize/JsonFields.h"

#include <optional>
#include <vector>

namespace Career {

struct GaragesState : Persistent::ISelfValidate {
    std::optional<std::vector<OwnedGarageInfo>> OwnedGarages; // none until validated
    int SelectedGarageIndex = 0;

    void Validate() override
    {
        if (!OwnedGarages) OwnedGarages.emplace();
    }
};
DETAILER_SERIALIZE(GaragesState, OwnedGarages, SelectedGarageIndex)

} // namespace Career
