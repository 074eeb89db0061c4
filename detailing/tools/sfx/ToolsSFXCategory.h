#pragma once
// The sound categories of the tools' sound pack.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Detailing::Tools {

enum class ToolsSFXCategory {
    VacuumConstant = 0,
    VacuumParticleSuction = 1,
    SprayConstant = 2,
    PolishingMachine = 3,
    InteriorAssembly = 4,
    Scrubber = 5,
    FoamGun = 6,
    WaterHose = 7,
    PressureWasher = 8,
    Brush = 9,
    SprayOneShot = 10,
    ClothWipe = 11,
    TrashPickup = 12,
    HammerWindowBreak = 13,
    JobDone = 14,
};

inline constexpr int ToolsSFXCategoryCount = 15;

// "VacuumConstant" ...; a value outside the list reads as its number.
std::string ToString(ToolsSFXCategory category);
// The category named so, or none.
std::optional<ToolsSFXCategory> ParseToolsSFXCategory(std::string_view name);

} // namespace Detailing::Tools
