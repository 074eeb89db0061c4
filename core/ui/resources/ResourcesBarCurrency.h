#pragma once
// One currency counter of the resources bar (gold or premium). It follows the wallet through
// CurrencyChangedSignal, bounces on a change, and its plus sign opens the premium shop while
// the main state is current and the tutorial allows the shop.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/di/Injectable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

#include <typeinfo>

namespace Career {
class IWalletService;
} // namespace Career
namespace Core::Signals {
class AppStateChangedSignal;
class CurrencyChangedSignal;
} // namespace Core::Signals
namespace Core::States {
class AppStatesManager;
} // namespace Core::States
namespace Engine {
class SignalBus;
} // namespace Engine
namespace Tutorial {
class ITutorialController;
} // namespace Tutorial

namespace UI {

class UIManager;

class ResourcesBarCurrency : public Engine::Component, public Engine::IInjectable {
public:
    // The shop the plus sign opens, by its registry id.
    static constexpr const char* PremiumShopPanelId = "UI::PremiumShopPanel";

    void Inject(Engine::DiContainer& container) override;

    // -- authored
    void SetIsPremium(bool premium) { _isPremium = premium; }
    void SetButton(Engine::Button* button) { _button = button; }
    void SetPlusIcon(Engine::GameObject* plus) { _plusIcon = plus; }
    void SetAmountText(Engine::Label* label) { _amountText = label; }

    bool IsPremium() const { return _isPremium; }
    bool IsShopButtonShown() const { return _plusIcon && _plusIcon->activeSelf(); }

    void EnableShopButtons();
    void DisableShopButtons();
    void HandleOpenShop();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCurrencyChanged(const Core::Signals::CurrencyChangedSignal& signal);
    void OnAppStateChanged(const Core::Signals::AppStateChangedSignal& signal);
    bool CanShowShop() const;

    bool _isPremium = false;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::GameObject> _plusIcon;
    Engine::Ref<Engine::Label> _amountText;
    Career::IWalletService* _walletService = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    UIManager* _uiManager = nullptr;
    Core::States::AppStatesManager* _appStatesManager = nullptr;
    Tutorial::ITutorialController* _tutorialController = nullptr;
};

} // namespace UI
