#pragma once
// Saved progress of one contract: one counter per condition and whether its reward was paid.
#include "engine/serialize/JsonFields.h"

#include <limits>
#include <optional>
#include <vector>

namespace Career {

struct ContractInstance {
    std::optional<std::vector<int>> Progress; // none until the contracts validator sizes it
    bool RewardClaimed = false;

    // Counters may hold the largest int (old saves mark finished contracts so), so adding to one
    // saturates at the int range instead of wrapping.
    static constexpr int AddProgress(int current, int amount)
    {
        constexpr int max = std::numeric_limits<int>::max();
        constexpr int min = std::numeric_limits<int>::min();
        if (amount > 0 && current > max - amount) return max;
        if (amount < 0 && current < min - amount) return min;
        return current + amount;
    }
};
DETAILER_SERIALIZE(ContractInstance, Progress, RewardClaimed)

} // namespace Career
