#pragma once
// The stats a tool-set tier carries. BonusGold is only shown; no rule reads it.
#include <string>

namespace Detailing::Tools {

enum class EToolStatType {
    Range = 0,
    Speed = 1,
    BonusGold = 2,
};

// "Range", "Speed", "BonusGold"; a value outside the list reads as its number.
std::string ToString(EToolStatType type);

enum class EToolsSetUpgradeResult {
    Success = 0,
    NotEnoughCurrency = 1,
    PlayerLevelTooLow = 2,
    Error = 3,
};

} // namespace Detailing::Tools
