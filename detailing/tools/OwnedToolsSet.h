#pragma once
// A tool set the player owns and the index of its owned tier (0 = first tier).
#include "detailing/tools/EToolsSet.h"
#include "engine/serialize/JsonFields.h"

namespace Detailing::Tools {

struct OwnedToolsSet {
    EToolsSet ToolsSet = EToolsSet::ExteriorCleaningSet;
    int Level = 0;

    bool operator==(const OwnedToolsSet&) const = default;
};
DETAILER_SERIALIZE(OwnedToolsSet, ToolsSet, Level)

} // namespace Detailing::Tools
