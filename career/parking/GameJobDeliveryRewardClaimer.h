#pragma once
// Pays the gold of delivered jobs and shows the delivery-reward popup. Premium currency and
// experience are not paid here: the job-completed flow paid them when the job was finished.
#include "career/jobs/EJobPriceType.h"
#include "career/jobs/GameJobReward.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class DiContainer;
}

namespace Career {

class GameJob;
class GameJobRewardsResolver;
class IWalletService;
struct DeliverySettings;

class GameJobDeliveryRewardClaimer {
public:
    // Shows the delivery-reward popup with the lines and the delivery method.
    using DeliveryPopup = std::function<void(const std::vector<GameJobReward>& lines, EJobPriceType method)>;

    void Inject(Engine::DiContainer& container);
    // Without a popup the gold is still paid.
    void Construct(const GameJobRewardsResolver& resolver, IWalletService& wallet, DeliveryPopup popup);

    void Claim(const GameJob& job, const DeliverySettings& settings);
    // Every job at gold multiplier 1, one popup for all lines.
    void ClaimAll(const std::vector<std::shared_ptr<GameJob>>& jobs);

private:
    void Pay(const std::vector<GameJobReward>& lines, EJobPriceType method);

    const GameJobRewardsResolver* _resolver = nullptr;
    IWalletService* _wallet = nullptr;
    DeliveryPopup _popup;
};

} // namespace Career
