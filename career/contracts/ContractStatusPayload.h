#pragma once
// One contract as the screens see it: its definition beside its saved progress. The
// definition is shared with the page it belongs to; the instance points into the save.
#include "career/contracts/ContractDefinition.h"
#include "career/contracts/ContractInstance.h"

#include <memory>
#include <string>

namespace Career {

struct ContractStatusPayload {
    std::shared_ptr<const ContractDefinition> Definition;
    ContractInstance* Instance = nullptr;

    bool IsValid() const { return Definition && Instance; }
    const std::string& CharactedId() const { return Definition->CharacterId; }
    float CalculateProgress() const { return Definition->CalculateProgress(*Instance); }
    bool AreConditionsFulfilled() const { return Definition->IsCompleted(*Instance); }
    // Fulfilled and its reward claimed.
    bool IsCompleted() const { return AreConditionsFulfilled() && Instance->RewardClaimed; }
};

// The same pair as the contracts tree walks it.
struct ContractDefinitionInstancePair {
    std::shared_ptr<const ContractDefinition> Definition;
    ContractInstance* Instance = nullptr;

    bool IsValid() const { return Definition && Instance; }
};

} // namespace Career
