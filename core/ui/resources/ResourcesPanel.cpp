/*
 * Switches between a compact and a large resources bar and hands out the icons of the one in use.
 * Enabling picks the bar from the current app state; afterwards the signal that a state change has
 * started picks it from the target state. Both paths end in ShowCompactBar or ShowLargeBar, which
 * also set the mode that GoldIcon and PremiumIcon read.
 */
#include "core/ui/resources/ResourcesPanel.h"

#include "career/popularity/PopularitySystem.h"
#include "core/signals/AppStateSignals.h"
#include "core/states/AppStatesManager.h"
#include "core/states/AuctionsSellAppState.h"
#include "core/states/MainAppState.h"
#include "core/ui/resources/ResourcesBarCurrency.h"
#include "engine/core/Exceptions.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"

namespace UI {

using Core::Signals::AppStateChangeStartedSignal;

void ResourcesPanel::Inject(Engine::DiContainer& container)
{
    _signalBus = container.TryResolve<Engine::SignalBus>();
    _appStatesManager = container.TryResolve<Core::States::AppStatesManager>();
    _popularitySystem = container.TryResolve<Career::PopularitySystem>();
}

void ResourcesPanel::SetBars(Engine::GameObject* compactBar, Engine::GameObject* largeBar)
{
    _compactBar = compactBar;
    _largeBar = largeBar;
}

void ResourcesPanel::SetIcons(const Icons& icons)
{
    _goldIconCompact = icons.GoldCompact;
    _premiumIconCompact = icons.PremiumCompact;
    _goldIconLarge = icons.GoldLarge;
    _premiumIconLarge = icons.PremiumLarge;
    _likesIconLarge = icons.LikesLarge;
}

// The result follows the current mode, so a caller that keeps the pointer across a switch holds
// the icon of the hidden bar. An icon that was not set comes back as null.
Engine::UiImage* ResourcesPanel::GoldIcon() const
{
    switch (_mode) {
    case EResourcesPanelMode::Compact: return _goldIconCompact.get();
    case EResourcesPanelMode::Large: return _goldIconLarge.get();
    }
    throw Engine::ArgumentOutOfRangeException("Mode");
}

Engine::UiImage* ResourcesPanel::PremiumIcon() const
{
    switch (_mode) {
    case EResourcesPanelMode::Compact: return _premiumIconCompact.get();
    case EResourcesPanelMode::Large: return _premiumIconLarge.get();
    }
    throw Engine::ArgumentOutOfRangeException("Mode");
}

// Collects the counters once; ones added under the panel later are not reached by
// DisableShopButtons.
void ResourcesPanel::Awake()
{
    for (ResourcesBarCurrency* currency : GetComponentsInChildren<ResourcesBarCurrency>(false))
        _currenciesComponents.emplace_back(currency);
}

void ResourcesPanel::OnEnable()
{
    if (_signalBus)
        _signalBus->Subscribe<AppStateChangeStartedSignal>(this, &ResourcesPanel::OnAppStateChangeStarted);
    const Core::States::AAppState* current = _appStatesManager ? _appStatesManager->CurrentState() : nullptr;
    // Outside the large-bar states the plus icons are hidden here too, since no state change
    // signal may follow to do it.
    if (current && !ShowsLargeBarIn(typeid(*current))) {
        ShowCompactBar(false);
        DisableShopButtons();
        return;
    }
    // Also reached when no current state is known; popularity alone then decides, unlike in
    // ApplyVariantFor, where a null state gives the compact bar.
    if (PopularityUnlocked())
        ShowLargeBar(false);
    else
        ShowCompactBar(false);
}

void ResourcesPanel::OnDisable()
{
    if (_signalBus)
        _signalBus->Unsubscribe<AppStateChangeStartedSignal>(this, &ResourcesPanel::OnAppStateChangeStarted);
}

// Reacts to the start of the change, so the bar is switched by the target state and not the one
// being left. The plus icons are not touched here; the counters handle them on their own signal.
void ResourcesPanel::OnAppStateChangeStarted(const AppStateChangeStartedSignal& signal)
{
    ApplyVariantFor(signal.To);
}

void ResourcesPanel::ApplyVariantFor(const std::type_info* state)
{
    if (state && ShowsLargeBarIn(*state) && PopularityUnlocked())
        ShowLargeBar(false);
    else
        ShowCompactBar(false);
}

// Exact type match: a state derived from either of these two gets the compact bar.
bool ResourcesPanel::ShowsLargeBarIn(const std::type_info& state)
{
    return state == typeid(Core::States::MainAppState) || state == typeid(Core::States::AuctionsSellAppState);
}

// A missing popularity system counts as locked, which keeps the compact bar.
bool ResourcesPanel::PopularityUnlocked() const
{
    return _popularitySystem && _popularitySystem->IsUnlocked();
}

// The other bar is hidden first, so the two are not active together. The mode changes even when a
// bar is not set.
void ResourcesPanel::ShowCompactBar(bool /*animate*/)
{
    if (_largeBar)
        _largeBar->SetActive(false);
    if (_compactBar)
        _compactBar->SetActive(true);
    _mode = EResourcesPanelMode::Compact;
}

void ResourcesPanel::ShowLargeBar(bool /*animate*/)
{
    if (_compactBar)
        _compactBar->SetActive(false);
    if (_largeBar)
        _largeBar->SetActive(true);
    _mode = EResourcesPanelMode::Large;
}

void ResourcesPanel::DisableShopButtons()
{
    for (auto& currency : _currenciesComponents)
        if (currency)
            currency->DisableShopButtons();
}

} // namespace UI
