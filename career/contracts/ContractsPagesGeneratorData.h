#pragma once
// The pools that generated page iterations draw from (content/config/ContractsPagesGenerator.json).
#include "career/contracts/ContractCondition.h"
#include "career/rewards/Reward.h"
#include "engine/serialize/JsonFields.h"

#include <string>
#include <vector>

namespace Career {

struct ContractsPagesGeneratorData {
    static constexpr const char* ResourceName = "ContractsPagesGenerator";

    std::vector<Reward> RewardsPool;
    std::vector<ContractCondition> ConditionsPool;
    std::vector<std::string> CharacterIds;

    // The authored pools; empty (logged) when the resource is missing or broken. Pools that
    // cannot fill a contract of `conditionsPerContract` distinct statistics, and targets of 0
    // or less, are logged as configuration errors.
    static ContractsPagesGeneratorData Load(int conditionsPerContract);
    // Logs every fault of the pools; true when there is none.
    bool CheckConfiguration(int conditionsPerContract) const;
};
DETAILER_SERIALIZE(ContractsPagesGeneratorData, RewardsPool, ConditionsPool, CharacterIds)

} // namespace Career
