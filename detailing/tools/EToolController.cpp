/*
 * Names a controller by its position in a table, which must list the names in the enum's order,
 * from ExteriorFoamEmitter at 0 to PrepareCarCloth at 32.
 */
#include "detailing/tools/EToolController.h"

#include <array>
#include <string_view>

namespace Detailing::Tools {

std::string ToString(EToolController controller)
{
    // One name too many fails to compile, but a missing one leaves an empty view at the end, which
    // would come back as an empty string.
    static constexpr std::array<std::string_view, ToolControllerCount> Names{
        "ExteriorFoamEmitter", "ExteriorPressureWasher", "ExteriorWaterCloth", "LightPolisher", "LightSpray",
        "MirrorCloth", "MirrorSpray", "MatFoamEmitter", "MatPad", "MatPressureWasher", "InteriorGenericElementBrush",
        "InteriorGenericElementFoam", "InteriorGenericElementCloth", "ExteriorScratchesLamp", "ExteriorScratchesPad",
        "ExteriorScratchesPaint", "HardDirtPolisher", "CarSeatFoamEmitter", "CarSeatPad", "CarSeatWaterVacuum",
        "InteriorElementsCleaner", "Sandpaper", "SeatSprayPaint", "InteriorParticlesVacuum", "TrashCanController",
        "WheelRimBrush", "WheelRimFenderBrush", "WheelRimHolesBrush", "WheelRimSpray", "WindowHammer", "WindowCloth",
        "WindowSpray", "PrepareCarCloth"};
    // A negative value wraps to a huge index, so the single bound check below rejects it too.
    const auto index = static_cast<std::size_t>(controller);
    if (index < Names.size()) return std::string(Names[index]);
    return std::to_string(static_cast<int>(controller));
}

} // namespace Detailing::Tools
