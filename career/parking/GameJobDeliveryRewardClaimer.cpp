/*
 * Turns delivered jobs into reward lines, pays their summed gold and hands the lines to the popup.
 * Claim and ClaimAll differ in how they gather lines and then share Pay. Construct or Inject must
 * run first, as the resolver and wallet are used unchecked.
 */
#include "career/parking/GameJobDeliveryRewardClaimer.h"

#include "career/jobs/GameJob.h"
#include "career/jobs/GameJobRewardsResolver.h"
#include "career/parking/GameJobDeliverySettings.h"
#include "career/wallet/IWalletService.h"
#include "core/ui/UIManager.h"
#include "engine/di/DiContainer.h"
#include "ui/hub/JobCompletedDeliveryPopupPanel.h"

#include <algorithm>
#include <climits>

namespace Career {

void GameJobDeliveryRewardClaimer::Inject(Engine::DiContainer& container)
{
    // Without the game's UI (a test's scene) the gold is paid and nothing is shown.
    Construct(*container.Resolve<GameJobRewardsResolver>(), *container.Resolve<IWalletService>(),
              UI::JobCompletedDeliveryPopupPanel::Opener(container.TryResolve<UI::UIManager>()));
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
    // Reached even when no job gave a line: the wallet then gets 0 and the popup an empty list.
    Pay(lines, EJobPriceType::Gold);
}

void GameJobDeliveryRewardClaimer::Pay(const std::vector<GameJobReward>& lines, EJobPriceType method)
{
    long long gold = 0;
    for (const GameJobReward& line : lines) gold += line.Gold;
    // Summed as long long and capped, so two lines of 2,000,000,000 pay 2,147,483,647 instead of
    // wrapping. The popup still gets the uncapped lines.
    _wallet->GiveGold(static_cast<int>(std::min<long long>(gold, INT_MAX)));
    if (_popup) _popup(lines, method);
}

} // namespace Career
