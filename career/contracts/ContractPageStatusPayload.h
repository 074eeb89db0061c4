#pragma once
// The selected garage's contracts page as far as its saved progress goes. Whether a contract
// is completed is judged against the page's authored definition; until definitions are
// authored none is, so no completed reward is waiting.
#include "career/contracts/ContractsPageInstance.h"

namespace Career {

struct ContractPageStatusPayload {
    ContractsPageInstance* PageInstance = nullptr; // into the save; null when the page has none

    bool AnyContractCompletedRewardNotClaimed() const { return false; }
};

} // namespace Career
