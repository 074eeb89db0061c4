#pragma once
// What an opened level chest shows of its reward: one group by the kind of its first payout
// (car, gold, premium, icon, car part), the amounts as plain numbers and the reward's id for
// the developer. Gold and premium together show the gold first, then swap to the premium.
#include "career/rewards/Reward.h"
#include "career/rewards/RewardsLevelingState.h"
#include "engine/routines/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"

#include <functional>
#include <memory>

namespace Services {
class IAdsManager;
} // namespace Services

namespace UI {

struct ChestRewardGroups {
    Engine::CanvasGroup* Car = nullptr;
    Engine::CanvasGroup* Gold = nullptr;
    Engine::Label* GoldText = nullptr;
    Engine::CanvasGroup* Premium = nullptr;
    Engine::Label* PremiumText = nullptr;
    Engine::CanvasGroup* Icon = nullptr;
    Engine::CanvasGroup* CarPart = nullptr;
    Engine::Label* DebugText = nullptr;

    // Every group transparent.
    void HideAll() const;
    // Shows the reward's group; a routine for the gold-then-premium swap (run it on the owner).
    Engine::Routine Co_Display(std::shared_ptr<const Career::Reward> reward) const;
    // The end state at once: with both currencies only the premium shows.
    void ShowAtOnce(const Career::Reward& reward, int multiplier) const;
    void ShowAmounts(const Career::Reward& reward, int multiplier) const;

    // Only a currencies payout not doubled yet can be doubled.
    static bool OffersDouble(const Career::Reward& reward, const Career::PendingReward::RewardInfo& info);
    static const Career::RewardPayout* FirstPayout(const Career::Reward& reward);
};

// Asks for a rewarded video to double a reward: false when it cannot be shown (nothing else
// happens then), else `ended` runs with the outcome once the video is over.
bool RequestRewardedVideo(Services::IAdsManager* ads, std::function<void(bool success)> ended);

// Fade a canvas group or an image over the seconds (at once when 0).
void FadeGroup(Engine::CanvasGroup* group, float alpha, float seconds);
void FadeGraphic(Engine::Graphic* graphic, float alpha, float seconds);

} // namespace UI
