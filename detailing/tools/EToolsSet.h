#pragma once
// The tool sets that group the job stages and carry tiers and stats; saved as these integers.
#include <string>

namespace Detailing::Tools {

enum class EToolsSet {
    ExteriorCleaningSet = 0,
    GlassCleaningSet = 1,
    InteriorCleaningSet = 2,
    PolishingSet = 3,
    TrashRemovalSet = 4,
    WheelCleaningSet = 5,
    StainRemovalSet = 6,
    WindowsReplacementSet = 7,
};

inline constexpr int ToolsSetCount = 8;

// The value's name ("PolishingSet"); a value outside the list reads as its number.
std::string ToString(EToolsSet set);

} // namespace Detailing::Tools
