#pragma once
// Shows the popup of one reward payout: makes an instance from the template that fits the
// payout, shows it, waits until the player accepted it and it has hidden, and releases it.
#include "career/rewards/RewardPayout.h"
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/di/Template.h"
#include "engine/routines/Routine.h"

#include <functional>

namespace Engine {
class DiContainer;
} // namespace Engine

namespace UI {

class RewardsPopupsManager : public Engine::Component, public Engine::IInjectable {
public:
    // A popup that was accepted but never finishes hiding is let go after this long.
    static constexpr float MaxHideSeconds = 10.0f;
    static constexpr float ReleaseDelaySeconds = 1.0f;

    void Inject(Engine::DiContainer& container) override;

    // -- authored
    void SetGenericPayoutPopupTemplate(Engine::Template source) { _genericPayoutPopup = std::move(source); }
    void SetCarPartRewardPopupTemplate(Engine::Template source) { _carPartRewardPopup = std::move(source); }

    void Show(const Career::RewardPayout& payout, std::function<void()> completed);
    bool IsRewardPopupVisible() const { return _visiblePopupsCount > 0; }

private:
    Engine::Routine Co_ShowPopup(const Engine::Template* source, Career::RewardPayout payout,
                                 std::function<void()> completed);

    Engine::Template _genericPayoutPopup;
    Engine::Template _carPartRewardPopup;
    Engine::DiContainer* _diContainer = nullptr;
    int _visiblePopupsCount = 0;
};

} // namespace UI
