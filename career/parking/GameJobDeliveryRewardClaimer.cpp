#include "career/parking/GameJobDeliveryRewardClaimer.h"

#include "career/jobs/GameJob.h"
#include "career/jobs/GameJobRewardsResolver.h"
#include "career/parking/GameJobDeliverySettings.h"
#include "career/wallet/IWalletService.h"
#include "engine/di/DiContainer.h"

#include <algorithm>
#include <climits>

namespace Career {

void GameJobDeliveryRewardClaimer::Inject(Engine::DiContainer& container)
{
    // The delivery popup joins when the hub screens are built.
    Construct(*container.Resolve<GameJobRewardsResolver>(), *container.Resolve<IWalletService>(), {});
}

void GameJobDeliveryRewardClaimer::Construct(const GameJobRewardsResolver& resolver, IWalletService& wallet,
                                             DeliveryPopup popup)
{
    _resolver = &resolver;
    _wallet = &wallet;
    _popup = std::move(popup);
}

void GameJobDeliveryRewardClaimer::Claim(const GameJob& job, const DeliverySettings& settings)
{
    Pay(_resolver->GetRewards(job, settings.DeliveryGoldMultiplier), settings.Method);
}

void GameJobDeliveryRewardClaimer::ClaimAll(const std::vector<std::shared_ptr<GameJob>>& jobs)
{
    std::vector<GameJobReward> lines;
    for (const auto& job : jobs) {
        if (!job) continue;
        const auto jobLines = _resolver->GetRewards(*job, 1.0f);
        lines.insert(lines.end(), jobLines.begin(), jobLines.end());
    }
    Pay(lines, EJobPriceType::Gold);
}

void GameJobDeliveryRewardClaimer::Pay(const std::vector<GameJobReward>& lines, EJobPriceType method)
{
    long long gold = 0;
    for (const GameJobReward& line : lines) gold += line.Gold;
    _wallet->GiveGold(static_cast<int>(std::min<long long>(gold, INT_MAX)));
    if (_popup) _popup(lines, method);
}

} // namespace Career
