#pragma once
// The tool kinds that carry a skin.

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

} // namespace Detailing::Tools
