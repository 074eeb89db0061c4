#pragma once
// A window's override of tool stats while the tutorial runs; callers read Use themselves.
#include "detailing/tools/ToolsSetInfo.h"

#include <vector>

namespace Cars::CarElements {

struct CustomTutorialToolsOptions {
    bool Use = false;
    std::vector<Detailing::Tools::ToolStat> StatsToOverride;

    // The first entry of that stat type, or none.
    const Detailing::Tools::ToolStat* TryGetStat(Detailing::Tools::EToolStatType statType) const
    {
        for (const Detailing::Tools::ToolStat& stat : StatsToOverride)
            if (stat.ToolStatType == statType)
                return &stat;
        return nullptr;
    }
};

} // namespace Cars::CarElements
