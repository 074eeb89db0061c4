#pragma once
// Saved state of one garage's contracts page at its current iteration.
#include "career/contracts/ContractInstance.h"
#include "engine/serialize/JsonFields.h"

#include <optional>
#include <string>
#include <vector>

namespace Career {

struct ContractsPageInstance {
    std::string ContractPageId; // an entry without an id is dropped by the contracts validator
    int CurrentContractIndex = 0;
    std::optional<std::vector<ContractInstance>> Contracts; // none until the validator fits it
    int Iteration = 0;
};
DETAILER_SERIALIZE(ContractsPageInstance, ContractPageId, CurrentContractIndex, Contracts, Iteration)

} // namespace Career
