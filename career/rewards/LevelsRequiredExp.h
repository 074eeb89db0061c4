#pragma once
// Experience steps of the reward chests (bound with the id "rewards").
#include "engine/serialize/JsonFields.h"

#include <vector>

namespace Career {

struct LevelsRequiredExp {
    static constexpr const char* ResourceName = "LevelsRequiredExp";
    static constexpr const char* BindingId = "rewards";

    std::vector<int> NextLevelExp;
};
DETAILER_SERIALIZE(LevelsRequiredExp, NextLevelExp)

} // namespace Career
