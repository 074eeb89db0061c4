#pragma once
// The tool kinds that carry a skin.
#include <string>

namespace Detailing::Tools {

enum class EDetailingTool {
    FoamGun = 0,
    PressureWasher = 1,
    Cloth = 2,
    Brush = 3,
    Sandpaper = 4,
    Polisher = 5,
    Lamp = 6,
    Spray = 7,
    Vacuum = 8,
    TrashCan = 9,
};

inline constexpr int DetailingToolCount = 10;

// The value's name; a value outside the list reads as its number.
std::string ToString(EDetailingTool tool);

} // namespace Detailing::Tools
