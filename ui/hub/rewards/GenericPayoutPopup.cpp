/*
 * Fills one popup for the kind of payout it is given and, on closing, flies currency icons to the
 * resources bar. Show resets the shared widgets and both animation flags, draws the level bar,
 * then hands over to the method for the payout type. ShowCurrencies sets the flags that Co_Hide
 * reads later to decide which flights to play before the popup slides out. Widgets and injected
 * services may be absent, and the parts that depend on them are then skipped.
 */
#include "ui/hub/rewards/GenericPayoutPopup.h"

#include "career/levels/LevelSystem.h"
#include "core/catalogues/CarsCollection.h"
#include "core/localization/LocalizationSystem.h"
#include "core/ui/UIManager.h"
#include "core/ui/layout/LabelAutoWidthUtil.h"
#include "core/ui/resources/ResourcesPanel.h"
#include "core/ui/rewards/RewardAnimationFlyingParticles.h"
#include "core/ui/rewards/RewardsAnimationsInstaller.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"

#include <string>

namespace UI {
namespace {

// Used for the log only. With no default case, compilers that check enum switches can point out a
// newly added type; a value outside the enum ends up as Unknown.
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

// Switches the whole game object that holds the component, not the component alone. A null widget
// is ignored here as in the overload above, so callers need no checks.
void SetShown(Engine::Component* c, bool shown)
{
    if (c)
        c->gameObject()->SetActive(shown);
}

void SetText(Engine::Label* label, const std::string& text)
{
    if (label)
        label->SetText(text);
}

} // namespace

void GenericPayoutPopup::Inject(Engine::DiContainer& container)
{
    _levelSystem = container.TryResolve<Career::LevelSystem>();
    _uiManager = container.TryResolve<UIManager>();
    _goldAnimation = container.TryResolve<RewardAnimationFlyingParticles>(RewardsAnimationsInstaller::GoldId);
    _premiumAnimation = container.TryResolve<RewardAnimationFlyingParticles>(RewardsAnimationsInstaller::PremiumId);
    _carsCollection = container.TryResolve<Core::Catalogues::CarsCollection>();
}

void GenericPayoutPopup::Show(const Career::RewardPayout& payout, std::function<void()> onAccepted)
{
    ARewardPayoutPopup::Show(payout, std::move(onAccepted));
    Engine::Log::Info(std::string("Showing reward popup for payout: ") + PayoutTypeName(payout.PayoutType));
    // Each payout type turns on only its own widgets, so whatever an earlier payout left visible
    // has to be hidden first. A new widget for one type belongs in this list too.
    SetShown(_widgets.CurrenciesRoot, false);
    SetShown(_widgets.RewardGold, false);
    SetShown(_widgets.RewardPremium, false);
    SetShown(_widgets.Text, false);
    SetShown(_widgets.SubtitleText, false);
    SetShown(_widgets.PacksRoot, false);
    // Only ShowCurrencies sets these again; left over from an earlier payout, they would send
    // icons flying when a car or pack popup closes.
    _playGoldAnimation = false;
    _playPremiumAnimation = false;
    ShowLevel();
    switch (payout.PayoutType) {
    case Career::ERewardPayoutType::Currencies:
        ShowCurrencies(payout);
        break;
    case Career::ERewardPayoutType::Car:
        ShowCar(payout);
        break;
    case Career::ERewardPayoutType::PopularityPoints:
        SetShown(_widgets.Text, true);
        // A payout of 25 points gives the text "+25 <sprite=0>", where the tag stands for an icon
        // within the label.
        SetText(_widgets.Text, Engine::Format("+{0} <sprite=0>", payout.PopularityPoints));
        break;
    case Career::ERewardPayoutType::Packs:
        ShowPacks(payout);
        break;
    default: // story quests and car parts show the level bar alone; skins wait for their previews
        break;
    }
}

void GenericPayoutPopup::ShowLevel()
{
    if (!_levelSystem)
        return;
    // With 150 of 200 experience the bar is filled to 0.75. When the next level needs zero or less
    // the bar is full, which also avoids a division by zero.
    const int next = _levelSystem->NextLevelExp();
    if (_widgets.LevelFill)
        _widgets.LevelFill->SetFillAmount(next > 0 ? static_cast<float>(_levelSystem->Exp()) / static_cast<float>(next) : 1.0f);
    SetText(_widgets.LevelText, Engine::Format(Localization::LocalizationSystem::Get("playerlevel_text"), _levelSystem->Level()));
}

// Rows and flights follow the same test: 500 gold and 0 premium show the gold row alone and fly
// only gold. The premium text is still set to "+0", but its row stays hidden.
void GenericPayoutPopup::ShowCurrencies(const Career::RewardPayout& payout)
{
    SetShown(_widgets.CurrenciesRoot, true);
    SetShown(_widgets.RewardGold, payout.Gold > 0);
    SetShown(_widgets.RewardPremium, payout.Premium > 0);
    _playGoldAnimation = payout.Gold > 0;
    _playPremiumAnimation = payout.Premium > 0;
    SetText(_widgets.RewardGoldText, Engine::Format("+{0}", payout.Gold));
    SetText(_widgets.RewardPremiumText, Engine::Format("+{0}", payout.Premium));
    // The widths are fitted after the texts are set, since they depend on the new text.
    if (_widgets.RewardGoldText)
        LabelAutoWidthUtil::AutoSizeWidth(*_widgets.RewardGoldText);
    if (_widgets.RewardPremiumText)
        LabelAutoWidthUtil::AutoSizeWidth(*_widgets.RewardPremiumText);
}

void GenericPayoutPopup::ShowCar(const Career::RewardPayout& payout)
{
    // Without the collection or with an unknown id the subtitle stays hidden, as Show left it, and
    // the popup still appears with the level bar.
    if (!_carsCollection || !_carsCollection->Get(payout.CarId)) {
        Engine::Log::Warning("Couldn't find car with given id: " + payout.CarId);
        return;
    }
    SetShown(_widgets.SubtitleText, true);
    SetText(_widgets.SubtitleText, Localization::LocalizationSystem::Get("car_" + payout.CarId));
}

void GenericPayoutPopup::ShowPacks(const Career::RewardPayout& payout)
{
    SetShown(_widgets.PacksRoot, true);
    // The number is shown only when it adds something: 0 hides the pack, 1 shows the pack without
    // a number, 3 shows it with "x3".
    const auto showPack = [](Engine::GameObject* pack, Engine::Label* amount, int count) {
        SetShown(pack, count > 0);
        SetShown(amount, count > 1);
        SetText(amount, Engine::Format("x{0}", count));
    };
    showPack(_widgets.CommonPack, _widgets.CommonPacksAmount, payout.CommonPacksCount);
    showPack(_widgets.RarePack, _widgets.RarePacksAmount, payout.RarePacksCount);
    showPack(_widgets.LegendaryPack, _widgets.LegendaryPacksAmount, payout.LegendaryPacksCount);
}

// The resources bar is asked for only when a flight is due. Each step is awaited, so gold lands
// before premium starts, and the popup slides out last, while the icons the flights start from are
// still in place.
Engine::Routine GenericPayoutPopup::Co_Hide()
{
    // Without a resources bar there is nothing to fly to: the popup still slides out.
    ResourcesPanel* bar = _uiManager && (_playGoldAnimation || _playPremiumAnimation)
                              ? _uiManager->Get<ResourcesPanel>(true)
                              : nullptr;
    if (bar && _playGoldAnimation)
        co_await Co_Fly(_goldAnimation, _widgets.RewardGoldIcon, bar->GoldIcon());
    if (bar && _playPremiumAnimation)
        co_await Co_Fly(_premiumAnimation, _widgets.RewardPremiumIcon, bar->PremiumIcon());
    co_await Co_BaseHide();
}

// Ends at once when the animation or either icon is missing, so Co_Hide goes on to its next step
// instead of stalling.
Engine::Routine GenericPayoutPopup::Co_Fly(RewardAnimationFlyingParticles* animation, Engine::UiImage* from,
                                           Engine::UiImage* to)
{
    if (!animation || !from || !to)
        co_return;
    animation->Play(FlyingIconsCount, *from->transform(), *to->transform(), FlightSortingOrder);
    // The wait tests this reference first: if the animation object is destroyed in mid-flight, the
    // condition turns false and the popup can still close.
    Engine::Ref<RewardAnimationFlyingParticles> flying = animation;
    Engine::WaitWhile landing([flying] { return flying && flying->IsAnimating(); });
    co_await landing;
}

} // namespace UI
