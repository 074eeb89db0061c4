/*
 * Loads the generator pools from their JSON resource and checks that contracts can be drawn from
 * them. Load runs the check once and returns the data whatever the outcome, so faults reach the
 * log but do not stop the caller.
 */
#include "career/contracts/ContractsPagesGeneratorData.h"

#include "engine/assets/JsonResource.h"
#include "engine/core/Log.h"

#include <set>

namespace Career {

ContractsPagesGeneratorData ContractsPagesGeneratorData::Load(int conditionsPerContract)
{
    ContractsPagesGeneratorData data = Engine::LoadJsonResource<ContractsPagesGeneratorData>(ResourceName);
    data.CheckConfiguration(conditionsPerContract);
    return data;
}

bool ContractsPagesGeneratorData::CheckConfiguration(int conditionsPerContract) const
{
    const std::string asset = ResourceName;
    bool valid = true;
    std::set<EContractStatistic> statistics;
    for (std::size_t i = 0; i < ConditionsPool.size(); ++i) {
        // The check stands left of && so that it runs, and logs, for every condition even after an
        // earlier one has failed.
        valid = ConditionsPool[i].CheckConfiguration(asset + ", pool condition " + std::to_string(i)) && valid;
        statistics.insert(ConditionsPool[i].Statistic);
    }
    // Distinct statistics count here, not conditions: five conditions over three statistics fall
    // short when a contract needs four.
    if (static_cast<int>(statistics.size()) < conditionsPerContract) {
        Engine::Log::Error(asset + ": the conditions pool holds " + std::to_string(statistics.size()) +
                           " statistics; generated contracts get fewer than " + std::to_string(conditionsPerContract) +
                           " conditions");
        valid = false;
    }
    if (CharacterIds.empty()) {
        Engine::Log::Error(asset + ": no character ids; generated contracts have no character");
        valid = false;
    }
    if (RewardsPool.empty()) {
        Engine::Log::Error(asset + ": no rewards; generated contracts pay nothing");
        valid = false;
    }
    return valid;
}

} // namespace Career
