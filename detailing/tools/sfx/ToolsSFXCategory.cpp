/*
 * Converts sound categories to and from their names through one table indexed by the enum's value.
 */
#include "detailing/tools/sfx/ToolsSFXCategory.h"

namespace Detailing::Tools {
namespace {

// The order must match the enum's values: entry 9 is "Brush" because Brush = 9.
constexpr std::array<std::string_view, ToolsSFXCategoryCount> Names = {
    "VacuumConstant", "VacuumParticleSuction", "SprayConstant", "PolishingMachine", "InteriorAssembly",
    "Scrubber",       "FoamGun",               "WaterHose",     "PressureWasher",   "Brush",
    "SprayOneShot",   "ClothWipe",             "TrashPickup",   "HammerWindowBreak", "JobDone",
};

} // namespace

std::string ToString(ToolsSFXCategory category)
{
    const auto index = static_cast<int>(category);
    // A cast can yield a value outside the table; 15 comes back as "15".
    if (index < 0 || index >= ToolsSFXCategoryCount)
        return std::to_string(index);
    return std::string(Names[static_cast<size_t>(index)]);
}

std::optional<ToolsSFXCategory> ParseToolsSFXCategory(std::string_view name)
{
    // The match is exact, so "brush" gives none, and so does a number written by ToString.
    for (size_t i = 0; i < Names.size(); ++i)
        if (Names[i] == name)
            return static_cast<ToolsSFXCategory>(i);
    return std::nullopt;
}

} // namespace Detailing::Tools
