#pragma once
// The popup of every payout but a car part. Shows the currencies, likes and packs it gives.
#include "core/ui/rewards/ARewardPayoutPopup.h"
#include "engine/ui/Label.h"

namespace UI {

class GenericPayoutPopup : public ARewardPayoutPopup {
public:
    struct Widgets {
        Engine::GameObject* CurrenciesRoot = nullptr;
        Engine::GameObject* RewardGold = nullptr;
        Engine::Label* RewardGoldText = nullptr;
        Engine::GameObject* RewardPremium = nullptr;
        Engine::Label* RewardPremiumText = nullptr;
        Engine::Label* Text = nullptr;
        Engine::Label* SubtitleText = nullptr;
    };
    void SetWidgets(const Widgets& widgets) { _widgets = widgets; }

    void Show(const Career::RewardPayout& payout, std::function<void()> onAccepted) override;

private:
    Widgets _widgets;
};

} // namespace UI
