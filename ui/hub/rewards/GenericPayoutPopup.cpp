#include "ui/hub/rewards/GenericPayoutPopup.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <string>

namespace UI {
namespace {

const char* PayoutTypeName(Career::ERewardPayoutType type)
{
    switch (type) {
    case Career::ERewardPayoutType::Currencies: return "Currencies";
    case Career::ERewardPayoutType::Car: return "Car";
    case Career::ERewardPayoutType::StoryQuest: return "StoryQuest";
    case Career::ERewardPayoutType::CarPart: return "CarPart";
    case Career::ERewardPayoutType::PopularityPoints: return "PopularityPoints";
    case Career::ERewardPayoutType::ToolSkin: return "ToolSkin";
    case Career::ERewardPayoutType::Packs: return "Packs";
    }
    return "Unknown";
}

void SetShown(Engine::GameObject* go, bool shown)
{
    if (go)
        go->SetActive(shown);
}

void SetShown(Engine::Component* c, bool shown)
{
    if (c)
        c->gameObject()->SetActive(shown);
}

} // namespace

void GenericPayoutPopup::Show(const Career::RewardPayout& payout, std::function<void()> onAccepted)
{
    ARewardPayoutPopup::Show(payout, std::move(onAccepted));
    Engine::Log::Info(std::string("Showing reward popup for payout: ") + PayoutTypeName(payout.PayoutType));
    SetShown(_widgets.CurrenciesRoot, false);
    SetShown(_widgets.RewardGold, false);
    SetShown(_widgets.RewardPremium, false);
    SetShown(_widgets.Text, false);
    SetShown(_widgets.SubtitleText, false);
    switch (payout.PayoutType) {
    case Career::ERewardPayoutType::Currencies:
        SetShown(_widgets.CurrenciesRoot, true);
        SetShown(_widgets.RewardGold, payout.Gold > 0);
        SetShown(_widgets.RewardPremium, payout.Premium > 0);
        if (_widgets.RewardGoldText)
            _widgets.RewardGoldText->SetText(Engine::Format("+{0}", payout.Gold));
        if (_widgets.RewardPremiumText)
            _widgets.RewardPremiumText->SetText(Engine::Format("+{0}", payout.Premium));
        break;
    case Career::ERewardPayoutType::PopularityPoints:
        SetShown(_widgets.Text, true);
        if (_widgets.Text)
            _widgets.Text->SetText(Engine::Format("+{0} <sprite=0>", payout.PopularityPoints));
        break;
    default:
        break;
    }
}

} // namespace UI
