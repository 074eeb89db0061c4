#pragma once
// A group of skins the skins manager picks from by tool kind; the skins belong to the registry.
#include "detailing/tools/ToolSkinSpecification.h"

#include <vector>

namespace Detailing::Tools {

struct ToolsSkinsPack {
    std::vector<const ToolSkinSpecification*> Skins;

    // The first skin of that tool kind, or null.
    const ToolSkinSpecification* FirstOf(EDetailingTool tool) const
    {
        for (const ToolSkinSpecification* skin : Skins)
            if (skin->Tool == tool) return skin;
        return nullptr;
    }
};

} // namespace Detailing::Tools
