#pragma once
// The player's level and the experience collected toward leaving it.
#include "engine/serialize/JsonFields.h"

namespace Career {

struct LevelSystemSaveData {
    int Level = 0; // a new player's save starts at 1
    int Experience = 0;

    bool operator==(const LevelSystemSaveData&) const = default;
};
DETAILER_SERIALIZE(LevelSystemSaveData, Level, Experience)

} // namespace Career
