#pragma once
// The photo album: detailed cars (one per catalogue id) and tuned cars (one per car instance).
#include "career/collections/CollectionsCar.h"
#include "core/save/ISelfValidate.h"
#include "core/save/SavedCarInfo.h"
#include "engine/serialize/JsonFields.h"

#include <optional>
#include <string>
#include <vector>

namespace Career {

struct CollectionsState : Persistent::ISelfValidate {
    std::optional<std::vector<CollectionsCar>> DetailedCars; // none until validated
    std::optional<std::vector<CollectionsCar>> TunedCars;    // none until validated

    // A copy of the car, when no detailed entry has its catalogue id yet.
    void ReportDetailedCar(const Persistent::SavedCarInfo& car);
    bool WasCarDetailed(const std::string& carId) const;
    // A copy of the car in place of the entry of the same car instance, or a new entry.
    void ReportTunedCar(const Persistent::SavedCarInfo& car, const std::string& photoGUID);

    void Validate() override
    {
        if (!DetailedCars) DetailedCars.emplace();
        if (!TunedCars) TunedCars.emplace();
    }
};
DETAILER_SERIALIZE(CollectionsState, DetailedCars, TunedCars)

} // namespace Career
