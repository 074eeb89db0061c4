/*
 * Shows the first payout of a chest reward by raising the alpha of the matching canvas group, over
 * time in Co_Display or in one step in ShowAtOnce. Both write the amounts before a currency group
 * appears. Neither clears the group of an earlier reward of another type, so HideAll belongs
 * before them. RequestRewardedVideo works apart from the groups and tells its caller whether an
 * ending will be reported.
 */
#include "ui/hub/rewards/ChestRewardGroups.h"

#include "engine/tween/Tweens.h"
#include "services/ads/IAdsManager.h"
#include "services/ads/ShowAdContext.h"

#include <string>

namespace UI {

using Career::ERewardPayoutType;

// A null group is skipped, so callers can pass parts that were not set. Zero or negative seconds
// apply the alpha at once, without a tween.
void FadeGroup(Engine::CanvasGroup* group, float alpha, float seconds)
{
    if (!group) return;
    // Needed before the instant branch too, or a fade still running would overwrite the alpha just
    // set.
    Engine::Tweens::Kill(group);
    if (seconds <= 0.0f) {
        group->SetAlpha(alpha);
        return;
    }
    Engine::Ref<Engine::CanvasGroup> target(group);
    Engine::Tweens::To<float>([target] { return target ? target->alpha() : 0.0f; },
                              [target](const float& a) {
                                  if (target) target->SetAlpha(a);
                              },
                              alpha, seconds)
        .SetTarget(group);
}

// Follows the same rules as FadeGroup, for a single graphic whose alpha is part of its color.
void FadeGraphic(Engine::Graphic* graphic, float alpha, float seconds)
{
    if (!graphic) return;
    Engine::Tweens::Kill(graphic);
    if (seconds <= 0.0f) {
        graphic->SetAlpha(alpha);
        return;
    }
    Engine::Ref<Engine::Graphic> target(graphic);
    Engine::Tweens::To<float>([target] { return target ? target->color().a : 0.0f; },
                              [target](const float& a) {
                                  if (target) target->SetAlpha(a);
                              },
                              alpha, seconds)
        .SetTarget(graphic);
}

// The pointer leads into the reward's own list, so it holds only while the reward lives and its
// payouts stay unchanged. A reward without payouts gives null.
const Career::RewardPayout* ChestRewardGroups::FirstPayout(const Career::Reward& reward)
{
    return reward.Payouts.empty() ? nullptr : &reward.Payouts.front();
}

// Only the first payout counts: a reward that starts with a car offers no doubling even if a
// currency follows it.
bool ChestRewardGroups::OffersDouble(const Career::Reward& reward, const Career::PendingReward::RewardInfo& info)
{
    const Career::RewardPayout* payout = FirstPayout(reward);
    return payout && payout->PayoutType == ERewardPayoutType::Currencies && !info.Doubled;
}

void ChestRewardGroups::HideAll() const
{
    for (Engine::CanvasGroup* group : {Car, Gold, Premium, Icon, CarPart}) FadeGroup(group, 0.0f, 0.0f);
}

void ChestRewardGroups::ShowAmounts(const Career::Reward& reward, int multiplier) const
{
    const Career::RewardPayout* payout = FirstPayout(reward);
    if (!payout) return;
    // Both texts are written whichever group is shown: Gold 50 and Premium 0 with multiplier 2
    // give "100" and "0".
    if (GoldText) GoldText->SetText(std::to_string(payout->Gold * multiplier));
    if (PremiumText) PremiumText->SetText(std::to_string(payout->Premium * multiplier));
}

// The reward comes as a shared pointer by value, so the coroutine keeps it alive across its waits;
// a reference could dangle.
Engine::Routine ChestRewardGroups::Co_Display(std::shared_ptr<const Career::Reward> reward) const
{
    if (!reward) co_return;
    if (DebugText) DebugText->SetText("REWARD: " + reward->Id);
    const Career::RewardPayout* payout = FirstPayout(*reward);
    if (!payout) co_return;
    switch (payout->PayoutType) {
    case ERewardPayoutType::CarPart: FadeGroup(CarPart, 1.0f, 0.0f); break;
    case ERewardPayoutType::Car: FadeGroup(Car, 1.0f, 0.0f); break;
    case ERewardPayoutType::Currencies: {
        ShowAmounts(*reward, 1);
        const bool gold = payout->Gold > 0;
        const bool premium = payout->Premium > 0;
        if (gold) FadeGroup(Gold, 1.0f, 0.0f);
        if (premium && !gold) FadeGroup(Premium, 1.0f, 0.0f);
        // With both currencies, gold stays for 1 second and then crosses to premium in 0.2. The
        // second wait keeps the routine from ending before that fade has had its time; a single
        // currency ends without waiting.
        if (gold && premium) {
            co_await Engine::WaitForSeconds(1.0f);
            FadeGroup(Gold, 0.0f, 0.2f);
            FadeGroup(Premium, 1.0f, 0.2f);
            co_await Engine::WaitForSeconds(0.2f);
        }
        break;
    }
    default: break;
    }
}

void ChestRewardGroups::ShowAtOnce(const Career::Reward& reward, int multiplier) const
{
    if (DebugText) DebugText->SetText("REWARD: " + reward.Id);
    const Career::RewardPayout* payout = FirstPayout(reward);
    if (!payout) return;
    switch (payout->PayoutType) {
    case ERewardPayoutType::CarPart: FadeGroup(CarPart, 1.0f, 0.0f); break;
    case ERewardPayoutType::Car: FadeGroup(Car, 1.0f, 0.0f); break;
    case ERewardPayoutType::Currencies:
        ShowAmounts(reward, multiplier);
        // Premium is tested first so that a reward with both currencies lands on the group where
        // Co_Display ends.
        if (payout->Premium > 0)
            FadeGroup(Premium, 1.0f, 0.0f);
        else if (payout->Gold > 0)
            FadeGroup(Gold, 1.0f, 0.0f);
        break;
    default: break;
    }
}

// On false, ended was not attached and will not be called, so the caller has to carry on by
// itself. On true, the result comes later through ended.
bool RequestRewardedVideo(Services::IAdsManager* ads, std::function<void(bool success)> ended)
{
    std::shared_ptr<Services::ShowAdContext> context = ads ? ads->ShowRewarded() : nullptr;
    if (!context || context->Response() == Services::EShowAdResponse::FailedToShow) return false;
    context->Completed += std::move(ended);
    return true;
}

} // namespace UI
