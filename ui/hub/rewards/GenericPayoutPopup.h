#pragma once
// The popup of every payout but a car part: the player's level bar and the currencies, likes,
// packs or car it gives. When it closes after a currency payout the gold and then the premium
// icons fly into the resources bar before the card slides out.
#include "core/ui/rewards/ARewardPayoutPopup.h"
#include "engine/di/Injectable.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace Career {
class LevelSystem;
} // namespace Career
namespace Core::Catalogues {
class CarsCollection;
} // namespace Core::Catalogues

namespace UI {

class RewardAnimationFlyingParticles;
class UIManager;

class GenericPayoutPopup : public ARewardPayoutPopup, public Engine::IInjectable {
public:
    static constexpr int FlyingIconsCount = 16;
    static constexpr int FlightSortingOrder = 9999;

    struct Widgets {
        Engine::Label* LevelText = nullptr;
        Engine::UiImage* LevelFill = nullptr;
        Engine::GameObject* CurrenciesRoot = nullptr;
        Engine::GameObject* RewardGold = nullptr;
        Engine::Label* RewardGoldText = nullptr;
        Engine::UiImage* RewardGoldIcon = nullptr;
        Engine::GameObject* RewardPremium = nullptr;
        Engine::Label* RewardPremiumText = nullptr;
        Engine::UiImage* RewardPremiumIcon = nullptr;
        Engine::GameObject* PacksRoot = nullptr;
        Engine::GameObject* CommonPack = nullptr;
        Engine::GameObject* RarePack = nullptr;
        Engine::GameObject* LegendaryPack = nullptr;
        Engine::Label* CommonPacksAmount = nullptr;
        Engine::Label* RarePacksAmount = nullptr;
        Engine::Label* LegendaryPacksAmount = nullptr;
        Engine::Label* Text = nullptr;
        Engine::Label* SubtitleText = nullptr;
    };
    void SetWidgets(const Widgets& widgets) { _widgets = widgets; }
    const Widgets& widgets() const { return _widgets; }

    void Inject(Engine::DiContainer& container) override;

    void Show(const Career::RewardPayout& payout, std::function<void()> onAccepted) override;

    bool PlaysGoldAnimation() const { return _playGoldAnimation; }
    bool PlaysPremiumAnimation() const { return _playPremiumAnimation; }

protected:
    Engine::Routine Co_Hide() override;

private:
    void ShowLevel();
    void ShowCurrencies(const Career::RewardPayout& payout);
    void ShowCar(const Career::RewardPayout& payout);
    void ShowPacks(const Career::RewardPayout& payout);
    Engine::Routine Co_Fly(RewardAnimationFlyingParticles* animation, Engine::UiImage* from, Engine::UiImage* to);

    Widgets _widgets;
    Career::LevelSystem* _levelSystem = nullptr;
    UIManager* _uiManager = nullptr;
    RewardAnimationFlyingParticles* _goldAnimation = nullptr;
    RewardAnimationFlyingParticles* _premiumAnimation = nullptr;
    Core::Catalogues::CarsCollection* _carsCollection = nullptr;
    bool _playGoldAnimation = false;
    bool _playPremiumAnimation = false;
};

} // namespace UI
