/*
 * Uses a tool set's number as an index into a table of names, which must keep the enum's order;
 * swapping two entries would compile and silently return the wrong names.
 */
#include "detailing/tools/EToolsSet.h"

#include <array>
#include <string_view>

namespace Detailing::Tools {

std::string ToString(EToolsSet set)
{
    static constexpr std::array<std::string_view, ToolsSetCount> Names{
        "ExteriorCleaningSet", "GlassCleaningSet", "InteriorCleaningSet", "PolishingSet",
        "TrashRemovalSet",     "WheelCleaningSet", "StainRemovalSet",     "WindowsReplacementSet"};
    const auto index = static_cast<std::size_t>(set);
    if (index < Names.size()) return std::string(Names[index]);
    return std::to_string(static_cast<int>(set));
}

} // namespace Detailing::Tools
