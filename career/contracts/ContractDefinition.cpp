/*
 * Measures a contract instance against its definition. Counters are matched to conditions by
 * index, so Progress must keep the order of Conditions.
 */
#include "career/contracts/ContractDefinition.h"

namespace Career {

namespace {

int CounterAt(const ContractInstance& instance, std::size_t index)
{
    // Missing or too short progress reads as 0, as for a contract not yet started.
    return instance.Progress && index < instance.Progress->size() ? (*instance.Progress)[index] : 0;
}

} // namespace

bool ContractDefinition::IsCompleted(const ContractInstance& instance) const
{
    for (std::size_t i = 0; i < Conditions.size(); ++i)
        if (!Conditions[i].IsFulfilled(CounterAt(instance, i))) return false;
    return true;
}

float ContractDefinition::CalculateProgress(const ContractInstance& instance) const
{
    if (Conditions.empty()) return 0.0f;
    float sum = 0.0f;
    for (std::size_t i = 0; i < Conditions.size(); ++i) {
        const int target = Conditions[i].Value;
        // Targets 10 and 4 with counters 5 and 4 add 0.5 and 1, averaging 0.75.
        sum += target <= 0 ? 1.0f : static_cast<float>(CounterAt(instance, i)) / static_cast<float>(target);
    }
    return sum / static_cast<float>(Conditions.size());
}

int ContractDefinition::GetConditionIndex(EContractStatistic statistic) const
{
    // The first match wins if a statistic occurs twice.
    for (std::size_t i = 0; i < Conditions.size(); ++i)
        if (Conditions[i].Statistic == statistic) return static_cast<int>(i);
    return -1;
}

} // namespace Career
