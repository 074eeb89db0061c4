/*
 * Computes a job's pay as separate lines. The job's own line comes first in every result; the
 * garage line follows only when a selected garage is found in the catalogue.
 */
#include "career/jobs/GameJobRewardsResolver.h"

#include "career/garages/GaragesCollection.h"
#include "career/garages/OwnedGaragesManager.h"
#include "career/jobs/GameJob.h"
#include "engine/core/Mathf.h"
#include "engine/di/DiContainer.h"

#include <cmath>

namespace Career {

void GameJobRewardsResolver::Inject(Engine::DiContainer& container)
{
    _ownedGarages = container.Resolve<OwnedGaragesManager>();
    _garages = container.Resolve<GaragesCollection>();
}

std::vector<GameJobReward> GameJobRewardsResolver::GetRewards(const GameJob& job, float goldMultiplier) const
{
    std::vector<GameJobReward> lines;
    const float gold = static_cast<float>(job.RewardGold) * goldMultiplier;
    // The multiplier scales gold alone; premium currency and experience pass through unchanged.
    lines.push_back({EGameJobRewardSource::Job, Engine::Mathf::ToIntSaturated(gold), job.RewardPremium, job.RewardExp});

    const OwnedGarageInfo* selected = _ownedGarages ? _ownedGarages->TryGetSelectedGarage() : nullptr;
    const GarageInfo* garage = selected && _garages ? _garages->Get(selected->GarageId) : nullptr;
    if (garage) {
        const float percentage = static_cast<float>(garage->GetBonusPercentage(selected->Level));
        // The floor comes before the multiplier: 15 percent of 110 gold is 16.5, floored to 16,
        // and a multiplier of 2 then gives 32, not 33.
        const float base = std::floor(percentage / 100.0f * static_cast<float>(job.RewardGold));
        lines.push_back({EGameJobRewardSource::GarageBonus, Engine::Mathf::ToIntSaturated(base * goldMultiplier), 0, 0});
    }
    return lines;
}

} // namespace Career
