/*
 * Turns a tool kind into its name by using the enum's number as an index into a table, so the
 * names must stay in the enum's order.
 */
#include "detailing/tools/EDetailingTool.h"

#include <array>
#include <string_view>

namespace Detailing::Tools {

std::string ToString(EDetailingTool tool)
{
    static constexpr std::array<std::string_view, DetailingToolCount> Names{
        "FoamGun", "PressureWasher", "Cloth", "Brush", "Sandpaper", "Polisher", "Lamp", "Spray", "Vacuum", "TrashCan"};
    const auto index = static_cast<std::size_t>(tool);
    if (index < Names.size()) return std::string(Names[index]);
    return std::to_string(static_cast<int>(tool));
}

} // namespace Detailing::Tools
