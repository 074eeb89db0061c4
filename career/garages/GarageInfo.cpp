/*
 * Reads a garage's per-level tables, with -1 outside the price and player level tables but
 * clamping for the bonuses.
 */
#include "career/garages/GarageInfo.h"

#include <algorithm>

namespace Career {

namespace {

int EntryOrMinusOne(const std::vector<int>& table, int index)
{
    if (index < 0 || index >= static_cast<int>(table.size())) return -1;
    return table[static_cast<std::size_t>(index)];
}

} // namespace

int GarageInfo::GetUpgradePrice(int currentLevel) const
{
    return EntryOrMinusOne(Prices, currentLevel);
}

int GarageInfo::GetMinPlayerLevelToUpgrade(int currentLevel) const
{
    return EntryOrMinusOne(PlayerLevelRequired, currentLevel);
}

int GarageInfo::GetBonusPercentage(int currentLevel) const
{
    if (currentLevel < 1 || GoldBonuses.empty()) return 0;
    // Level 1 is entry 0: with five bonuses, level 3 reads index 2 and level 7 reads index 4.
    const int index = std::min(currentLevel, static_cast<int>(GoldBonuses.size())) - 1;
    return GoldBonuses[static_cast<std::size_t>(index)];
}

} // namespace Career
