/*
 * Checks an authored condition and logs what is wrong with it, changing nothing. Both tests run,
 * so one call can report a bad statistic and a bad target together.
 */
#include "career/contracts/ContractCondition.h"

#include "career/contracts/EContractStatisticUtil.h"
#include "engine/core/Log.h"

#include <string>

namespace Career {

bool ContractCondition::CheckConfiguration(std::string_view where) const
{
    const std::string name = EContractStatisticUtil::ToLogName(Statistic);
    bool valid = true;
    // Valid values run from 0 to ContractStatisticCount - 1.
    if (static_cast<int>(Statistic) < 0 || static_cast<int>(Statistic) >= ContractStatisticCount) {
        Engine::Log::Error(std::string(where) + ": unknown " + name + "; nothing counts it");
        valid = false;
    }
    if (Value <= 0) {
        Engine::Log::Error(std::string(where) + ": condition " + name + " has target " + std::to_string(Value) +
                           "; it counts as reached");
        valid = false;
    }
    return valid;
}

} // namespace Career
