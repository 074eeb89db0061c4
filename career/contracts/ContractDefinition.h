#pragma once
// One authored (or generated) contract: what it shows, what it pays, and its targets.
#include "career/contracts/ContractCondition.h"
#include "career/contracts/ContractInstance.h"
#include "career/jobs/GameJobHolder.h"
#include "career/rewards/Reward.h"
#include "engine/serialize/JsonFields.h"

#include <optional>
#include <string>
#include <vector>

namespace Career {

struct ContractDefinition {
    std::string AchievementNameKey;
    std::string RewardId;
    int GoldReward = 0;
    int PopularityReward = 0;
    std::string Icon; // sprite name
    std::string CharacterId;
    Career::Reward Reward; // paid when the special job completes
    std::vector<ContractCondition> Conditions; // only the first condition of a statistic counts
    std::optional<GameJobHolder> PredefinedSpecialGameJob; // used on the page's first iteration

    // Every counter at its target ("fulfilled"); true without conditions. Counters the
    // instance lacks count as 0.
    bool IsCompleted(const ContractInstance& instance) const;
    // Mean share of the targets reached, 0 without conditions; a target of 0 or less counts as
    // reached.
    float CalculateProgress(const ContractInstance& instance) const;
    // The first condition of that statistic, -1 when none.
    int GetConditionIndex(EContractStatistic statistic) const;
};
DETAILER_SERIALIZE(ContractDefinition, AchievementNameKey, RewardId, GoldReward, PopularityReward, Icon, CharacterId,
                   Reward, Conditions, PredefinedSpecialGameJob)

} // namespace Career
