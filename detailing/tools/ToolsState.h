#pragma once
// The tool sets the player owns, in the order they were unlocked.
#include "detailing/tools/OwnedToolsSet.h"
#include "engine/serialize/JsonFields.h"

#include <vector>

namespace Detailing::Tools {

struct ToolsState {
    std::vector<OwnedToolsSet> ToolsSets;
};
DETAILER_SERIALIZE(ToolsState, ToolsSets)

} // namespace Detailing::Tools
