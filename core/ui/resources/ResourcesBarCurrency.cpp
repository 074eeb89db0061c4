/*
 * Shows one wallet balance, gold or premium by a flag, and guards the way to the premium shop.
 * Enabling reads the current balance and subscribes to the signals; from then on each new value
 * comes from the signal itself, not from the wallet. App state changes show or hide the plus icon,
 * and that icon's active flag is also what decides whether a click opens the shop.
 */
#include "core/ui/resources/ResourcesBarCurrency.h"

#include "career/wallet/IWalletService.h"
#include "core/signals/AppStateSignals.h"
#include "core/signals/GameSignals.h"
#include "core/states/AppStatesManager.h"
#include "core/states/MainAppState.h"
#include "core/ui/UIManager.h"
#include "core/ui/resources/CounterBounce.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"
#include "tutorial/ITutorialController.h"

#include <string>

namespace UI {

using Core::Signals::AppStateChangedSignal;
using Core::Signals::CurrencyChangedSignal;

// Each service is optional: a missing one stays null, and the methods that use it check for that
// and skip their part.
void ResourcesBarCurrency::Inject(Engine::DiContainer& container)
{
    _walletService = container.TryResolve<Career::IWalletService>();
    _signalBus = container.TryResolve<Engine::SignalBus>();
    _uiManager = container.TryResolve<UIManager>();
    _appStatesManager = container.TryResolve<Core::States::AppStatesManager>();
    _tutorialController = container.TryResolve<Tutorial::ITutorialController>();
}

void ResourcesBarCurrency::Awake()
{
    if (_button)
        _button->onClick().Add(this, &ResourcesBarCurrency::HandleOpenShop);
}

// Changes made while the counter was disabled were not heard, so the text is read afresh before
// subscribing.
void ResourcesBarCurrency::OnEnable()
{
    if (_amountText && _walletService)
        _amountText->SetText(std::to_string(_isPremium ? _walletService->Premium() : _walletService->Gold()));
    if (_signalBus) {
        _signalBus->Subscribe<CurrencyChangedSignal>(this, &ResourcesBarCurrency::OnCurrencyChanged);
        _signalBus->Subscribe<AppStateChangedSignal>(this, &ResourcesBarCurrency::OnAppStateChanged);
    }
    if (_appStatesManager) {
        const Core::States::AAppState* current = _appStatesManager->CurrentState();
        // Compares the exact runtime type, so a class derived from MainAppState would not count.
        // This check only hides the icon; showing it is left to OnAppStateChanged.
        if (current && typeid(*current) != typeid(Core::States::MainAppState))
            DisableShopButtons();
    }
}

// Mirrors the subscriptions of OnEnable, so a disabled counter gets no signals and enabling it
// again does not subscribe twice.
void ResourcesBarCurrency::OnDisable()
{
    if (!_signalBus)
        return;
    _signalBus->Unsubscribe<CurrencyChangedSignal>(this, &ResourcesBarCurrency::OnCurrencyChanged);
    _signalBus->Unsubscribe<AppStateChangedSignal>(this, &ResourcesBarCurrency::OnAppStateChanged);
}

void ResourcesBarCurrency::OnCurrencyChanged(const CurrencyChangedSignal& signal)
{
    if (!_amountText)
        return;
    // Any currency's change cuts a running bounce short, so the two counters stay in step.
    CounterBounce::Reset(*_amountText->transform());
    const Career::ECurrencyType mine = _isPremium ? Career::ECurrencyType::Premium : Career::ECurrencyType::Gold;
    // Another currency's change ends here, after the reset: a gold change stops the premium
    // counter's bounce but leaves its number alone.
    if (signal.CurrencyType != mine)
        return;
    _amountText->SetText(std::to_string(signal.NewValue));
    CounterBounce::Play(*_amountText->transform());
}

// A null target state counts as not being the main state and hides the icon.
void ResourcesBarCurrency::OnAppStateChanged(const AppStateChangedSignal& signal)
{
    if (signal.To && *signal.To == typeid(Core::States::MainAppState) && CanShowShop())
        EnableShopButtons();
    else
        DisableShopButtons();
}

bool ResourcesBarCurrency::CanShowShop() const
{
    // Until the tutorial is bound the shop is not offered.
    return _tutorialController && _tutorialController->CanShowPremiumShop();
}

void ResourcesBarCurrency::EnableShopButtons()
{
    if (_plusIcon)
        _plusIcon->SetActive(true);
}

void ResourcesBarCurrency::DisableShopButtons()
{
    if (_plusIcon)
        _plusIcon->SetActive(false);
}

// The button has its own click handler and stays wired while the plus icon is hidden, so the
// icon's state is checked before the shop opens.
void ResourcesBarCurrency::HandleOpenShop()
{
    if (IsShopButtonShown() && _uiManager)
        _uiManager->Show(PremiumShopPanelId);
}

} // namespace UI
