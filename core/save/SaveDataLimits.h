#pragma once
// What the game's data allows the save to hold, for the counts that size work or memory: how
// many parking upgrades can be bought, the highest level of each garage, the tiers of each tool
// set. A limit the data does not give (missing content) is not applied.
#include "detailing/tools/EToolsSet.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Persistent {

struct SaveDataLimits {
    int ParkingStartingSlots = 1;
    int ParkingUpgrades = 0;
    std::map<std::string, int, std::less<>> GarageLevels; // highest level by garage id
    std::optional<int> AnyGarageLevel;                     // for an id the catalogue lacks
    std::array<int, Detailing::Tools::ToolsSetCount> ToolsSetTiers{}; // 0 = not authored

    // The highest level of that garage, none when the catalogue knows no garage at all.
    std::optional<int> MaxGarageLevel(std::string_view garageId) const;

    // From the authored configuration (parking settings, garage catalogue, tool settings).
    static SaveDataLimits FromContent();
};

} // namespace Persistent
