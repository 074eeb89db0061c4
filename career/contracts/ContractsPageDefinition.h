#pragma once
// One garage's authored contracts page (or a generated iteration of it), in page order.
#include "career/contracts/ContractDefinition.h"
#include "engine/serialize/JsonFields.h"

#include <string>
#include <vector>

namespace Career {

struct ContractsPageDefinition {
    std::string Id;
    std::vector<ContractDefinition> Contracts;
};
DETAILER_SERIALIZE(ContractsPageDefinition, Id, Contracts)

} // namespace Career
