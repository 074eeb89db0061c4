/*
 * Looks up a bundle's name by its number, with the number itself as the fallback.
 */
#include "detailing/tools/EToolSkinBundle.h"

#include <array>
#include <string>

namespace Detailing::Tools {

std::string ToString(EToolSkinBundle bundle)
{
    // The size is written out here, so a new bundle must raise it as well as add its name.
    static constexpr std::array<std::string_view, 8> Names{
        "Standard", "UnlockedByDefault", "Vexmor", "TimberSkinSet", "SpaceSkinSet", "MechanicSkinSet", "Daily",
        "SpecialPack"};
    const auto index = static_cast<std::size_t>(bundle);
    if (index < Names.size()) return std::string(Names[index]);
    return std::to_string(static_cast<int>(bundle));
}

} // namespace Detailing::Tools
