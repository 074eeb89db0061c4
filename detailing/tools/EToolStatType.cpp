/*
 * Names a stat through a switch, so the enum can be renumbered without mixing up the names.
 */
#include "detailing/tools/EToolStatType.h"

namespace Detailing::Tools {

std::string ToString(EToolStatType type)
{
    switch (type) {
    case EToolStatType::Range: return "Range";
    case EToolStatType::Speed: return "Speed";
    case EToolStatType::BonusGold: return "BonusGold";
    }
    return std::to_string(static_cast<int>(type));
}

} // namespace Detailing::Tools
