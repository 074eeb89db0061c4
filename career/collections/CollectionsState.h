#pragma once
// The photo album: detailed cars (one per catalogue id) and tuned cars (one per car instance).
#include "career/collections/CollectionsCar.h"
#include "core/save/ISelfValidate.h"
#include "engine/serialize/JsonFields.h"

#include <optional>
#include <vector>

namespace Career {

struct CollectionsState : Persistent::ISelfValidate {
    std::optional<std::vector<CollectionsCar>> DetailedCars; // none until validated
    std::optional<std::vector<CollectionsCar>> TunedCars;    // none until validated

    void Validate() override
    {
        if (!DetailedCars) DetailedCars.emplace();
        if (!TunedCars) TunedCars.emplace();
    }
};
DETAILER_SERIALIZE(CollectionsState, DetailedCars, TunedCars)

} // namespace Career
