/*
 * Reads the authored settings once into plain numbers that a validator can compare a save against.
 * FromContent fills the limits, and MaxGarageLevel answers lookups from them without loading
 * anything again.
 */
#include "core/save/SaveDataLimits.h"

#include "career/garages/GaragesCollection.h"
#include "career/parking/ParkingSettings.h"
#include "detailing/tools/ToolsSettings.h"

#include <algorithm>

namespace Persistent {

std::optional<int> SaveDataLimits::MaxGarageLevel(std::string_view garageId) const
{
    if (auto found = GarageLevels.find(garageId); found != GarageLevels.end()) return found->second;
    // With catalogue levels 3 and 5, an unknown id gets 5, so a garage missing from the catalogue
    // is still bounded.
    return AnyGarageLevel;
}

SaveDataLimits SaveDataLimits::FromContent()
{
    SaveDataLimits limits;
    const Career::ParkingSettings parking = Career::ParkingSettings::Load();
    limits.ParkingStartingSlots = std::max(parking.StartingSlots, 0);
    limits.ParkingUpgrades = static_cast<int>(parking.SlotsPrices.size());

    const Career::GaragesCollection garages = Career::GaragesCollection::Load();
    for (const Career::GarageInfo& garage : garages.Garages) {
        const int level = garage.MaxGarageLevel();
        // The first entry of a repeated id counts here, while the overall maximum below takes in
        // the repeats too.
        limits.GarageLevels.try_emplace(garage.Id, level);
        limits.AnyGarageLevel = std::max(limits.AnyGarageLevel.value_or(0), level);
    }

    const Detailing::Tools::ToolsSettings tools = Detailing::Tools::ToolsSettings::Load();
    for (const Detailing::Tools::ToolsSetInfo& set : tools.All()) {
        const auto index = static_cast<int>(set.ToolsSet);
        // The enum value becomes an array index, so one outside the array has to be skipped.
        if (index < 0 || index >= Detailing::Tools::ToolsSetCount) continue;
        int& tiers = limits.ToolsSetTiers[static_cast<std::size_t>(index)];
        if (tiers == 0) tiers = static_cast<int>(set.Tiers.size()); // the first entry of a set counts
    }
    return limits;
}

} // namespace Persistent
