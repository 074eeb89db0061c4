/*
 * Payload classes for contract and achievement events, filled by their constructors and read
 * through public fields. Page ids are taken by value and moved in, so a signal owns its text. A
 * single contract is located by page id, page iteration and index together.
 */
#pragma once
// Contract progress signals.
#include <string>
#include <utility>


namespace Career {
class Reward;
} // namespace Career

namespace Contracts::Signals {

class AchievementRewardClaimedSignal {
public:
    AchievementRewardClaimedSignal(const Career::Reward* reward, int treeIndex, int achievementIndex) : Reward(reward), TreeIndex(treeIndex), AchievementIndex(achievementIndex) {}
    // A bare pointer that the signal does not own: a handler that keeps it must make sure the
    // reward outlives that use.
    const Career::Reward* Reward;
    int TreeIndex;
    int AchievementIndex;
};

class ContractCompletedSignal {
public:
    ContractCompletedSignal(std::string contractsPageId, int pageIteration, int contractIndex) : ContractsPageId(std::move(contractsPageId)), PageIteration(pageIteration), ContractIndex(contractIndex) {}
    std::string ContractsPageId;
    int PageIteration;
    int ContractIndex;
};

class ContractChangedSignal {
public:
    // The old index comes before the new one; both are plain ints, so swapped arguments would
    // still compile.
    ContractChangedSignal(bool autoChanged, std::string pageId, int pageIteration, int oldContractIndex, int newContractIndex) : AutoChanged(autoChanged), PageId(std::move(pageId)), PageIteration(pageIteration), OldContractIndex(oldContractIndex), NewContractIndex(newContractIndex) {}
    bool AutoChanged;
    std::string PageId;
    int PageIteration;
    int OldContractIndex;
    int NewContractIndex;
};

class ContractSpecialJobCompletedSignal {
public:
    ContractSpecialJobCompletedSignal(std::string pageId, int pageIteration, int contractIndex) : PageId(std::move(pageId)), PageIteration(pageIteration), ContractIndex(contractIndex) {}
    std::string PageId;
    int PageIteration;
    int ContractIndex;
};

class ContractsPageCompleteSignal {
public:
    ContractsPageCompleteSignal(std::string pageId, int pageIteration) : PageId(std::move(pageId)), PageIteration(pageIteration) {}
    std::string PageId;
    int PageIteration;
};

// Carries no page or index, so a listener must find the contract elsewhere.
class ContractSpecialJobAcceptedSignal {};

} // namespace Contracts::Signals
