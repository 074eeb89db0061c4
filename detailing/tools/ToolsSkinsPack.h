#pragma once
// A group of skins the skins manager picks from by tool kind; the skins belong to the registry.
#include "detailing/tools/ToolSkinDefinition.h"

#include <vector>

namespace Detailing::Tools {

struct ToolsSkinsPack {
    std::vector<const ToolSkinDefinition*> Skins;

    // The first skin of that tool kind, or null.
    const ToolSkinDefinition* FirstOf(EDetailingTool tool) const
    {
        for (const ToolSkinDefinition* skin : Skins)
            if (skin->Tool == tool) return skin;
        return nullptr;
    }
};

} // namespace Detailing::Tools
