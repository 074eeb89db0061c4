#pragma once
// The bundles tool skins belong to; saved as these integers.
#include <string_view>

namespace Detailing::Tools {

enum class EToolSkinBundle {
    Standard = 0,
    UnlockedByDefault = 1,
    Vexmor = 2,
    TimberSkinSet = 3,
    SpaceSkinSet = 4,
    MechanicSkinSet = 5,
    Daily = 6,
    SpecialPack = 7,
};

// The value's name; a value outside the list reads as its number.
std::string ToString(EToolSkinBundle bundle);

} // namespace Detailing::Tools
