#pragma once
// A contracts page as the screens see it: the definition of its current iteration beside its
// saved instance (which points into the save).
#include "career/contracts/ContractsPageDefinition.h"
#include "career/contracts/ContractsPageInstance.h"

#include <memory>

namespace Career {

struct ContractPageStatusPayload {
    std::shared_ptr<const ContractsPageDefinition> PageDefinition;
    ContractsPageInstance* PageInstance = nullptr;

    int ContractsCount() const { return PageDefinition ? static_cast<int>(PageDefinition->Contracts.size()) : 0; }
    int CurrentContractIndex() const { return PageInstance ? PageInstance->CurrentContractIndex : 0; }
    bool IsValid() const { return PageDefinition && PageInstance && PageInstance->ContractPageId == PageDefinition->Id; }
    // Every contract of the definition fulfilled and claimed.
    bool IsPageCompleted() const
    {
        if (!IsValid()) return false;
        for (std::size_t i = 0; i < PageDefinition->Contracts.size(); ++i) {
            const ContractInstance* instance = At(i);
            if (!instance || !instance->RewardClaimed || !PageDefinition->Contracts[i].IsCompleted(*instance)) return false;
        }
        return true;
    }
    // Some contract fulfilled and waiting for its special job.
    bool AnyContractCompletedRewardNotClaimed() const
    {
        if (!IsValid()) return false;
        for (std::size_t i = 0; i < PageDefinition->Contracts.size(); ++i) {
            const ContractInstance* instance = At(i);
            if (instance && !instance->RewardClaimed && PageDefinition->Contracts[i].IsCompleted(*instance)) return true;
        }
        return false;
    }

private:
    const ContractInstance* At(std::size_t index) const
    {
        return PageInstance->Contracts && index < PageInstance->Contracts->size() ? &(*PageInstance->Contracts)[index]
                                                                                  : nullptr;
    }
};

} // namespace Career
