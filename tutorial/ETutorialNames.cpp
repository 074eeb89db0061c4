/*
 * Turns a hint kind into text by using its value as an index into a fixed array of names.
 */
#include "tutorial/ETutorialNames.h"

#include <array>
#include <string_view>

namespace Tutorial {

std::string ETutorialName(ETutorial tutorial)
{
    // The order must match ETutorial exactly. Too many names fail to compile, but too few leave
    // empty strings at the end without an error.
    static constexpr std::array<std::string_view, ETutorialCount> names{
        "CarLightsSpray", "CarLightsPolisher", "CarMirrorsSpray", "CarMirrorsCloth", "InteriorElementsFoam",
        "InteriorElementsBrush", "InteriorElementsCloth", "MatsFoam", "MatsPad", "MatsWater", "SeatsFoam", "SeatsPad",
        "SeatsVacuumWater", "SeatsSandpaper", "SeatsPaint", "WheelsBrushRimHoles", "WheelsBrushFender", "WheelsSpray",
        "WheelsBrush", "WindowsSpray", "WindowsCloth", "TrashCan", "FoamEmitter", "InteriorAssembly",
        "InteriorDisassembly", "VacuumCleaner", "PressureWasher", "HardDirtPolisher", "ScratchesLamp",
        "ScratchesPolisher", "ReplaceWindowHammer", "ReplaceWindowInsert", "WipeWater", "ContinueButton",
        "OpenSingleChest", "PhotoModeRotateCamera"};
    const int value = static_cast<int>(tutorial);
    // Tested while still signed: -1 cast to size_t would be a huge index. Here -1 returns "-1" and
    // 36 returns "36".
    if (value < 0 || value >= ETutorialCount)
        return std::to_string(value);
    return std::string(names[static_cast<std::size_t>(value)]);
}

} // namespace Tutorial
