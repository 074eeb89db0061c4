#pragma once
// The authored tool-set records: a set's tiers (tier 0 first) and each tier's stats.
// Tier 0's PlayerLevel unlocks the set; buying tier L + 1 costs Tiers[L + 1].UpgradePrice gold
// and needs the level of the tier already owned, Tiers[L].PlayerLevel.
#include "detailing/tools/EToolStatType.h"
#include "detailing/tools/EToolsSet.h"
#include "engine/serialize/JsonFields.h"

#include <string>
#include <vector>

namespace Detailing::Tools {

struct ToolStat {
    EToolStatType ToolStatType = EToolStatType::Range;
    float Value = 0.0f;
};
DETAILER_SERIALIZE(ToolStat, ToolStatType, Value)

struct ToolsSetTier {
    int PlayerLevel = 0;
    int UpgradePrice = 0; // gold; tier 0's is never read
    std::vector<ToolStat> Stats;
};
DETAILER_SERIALIZE(ToolsSetTier, PlayerLevel, UpgradePrice, Stats)

struct ToolsSetInfo {
    EToolsSet ToolsSet = EToolsSet::ExteriorCleaningSet;
    std::string DisplayNameKey;
    std::string ToolsetRender; // address of the sprite that pictures the set
    std::vector<ToolsSetTier> Tiers;
};
DETAILER_SERIALIZE(ToolsSetInfo, ToolsSet, DisplayNameKey, ToolsetRender, Tiers)

} // namespace Detailing::Tools
