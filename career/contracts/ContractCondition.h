#pragma once
// One target of a contract: reach Value of a statistic.
#include "career/contracts/EContractStatistic.h"
#include "engine/serialize/JsonFields.h"

#include <string_view>

namespace Career {

struct ContractCondition {
    EContractStatistic Statistic = EContractStatistic::Orders;
    int Value = 0; // authored above 0; a target of 0 or less is a configuration error and counts as reached

    bool IsFulfilled(int currentValue) const { return currentValue >= Value; }
    // False, with an error naming `where` (the asset and contract), for a target of 0 or less
    // or a statistic outside the enumeration.
    bool CheckConfiguration(std::string_view where) const;
};
DETAILER_SERIALIZE(ContractCondition, Statistic, Value)

} // namespace Career
