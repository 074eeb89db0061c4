#pragma once
// One owned garage and its level (1 when unlocked).
#include "engine/serialize/JsonFields.h"

#include <string>

namespace Career {

struct OwnedGarageInfo {
    std::string GarageId;
    int Level = 0;

    bool operator==(const OwnedGarageInfo&) const = default;
};
DETAILER_SERIALIZE(OwnedGarageInfo, GarageId, Level)

} // namespace Career
